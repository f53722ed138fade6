// The FTP run of the dispatch-data upload: the client's words from the FTP setting, the
// script and the log, against a stand-in client and against a local FTP server.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/WarningCapture.h"
#include "platform/FileSystem.h"
#include "platform/OwnerOnlyFile.h"
#include "platform/Process.h"
#include "platform/RunFolder.h"
#include "shell/DispatchDataUpload.h"
#include "shell/FtpUpload.h"
#include "shell/QELManagerCore.h"
#include "shell/UploadDispatchData.h"
#include "shell/tests/Big5Lists.h"
#include "shell/tests/ManagerDocuments.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/StandInProgram.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

using Words = std::vector<std::string>;

constexpr char kPassword[] = "Pw-7%secret";

TEST(FtpCommandWords, PlaceholderReplacedLiterallyInTheSettingsWords) {
  const std::string script = "/run 1/%d.bat";  // blanks and a "%" of its own stay as they are
  struct Case {
    const char* setting;
    Words words;
    bool toInput;
  } cases[] = {
      {"tnftp -v", {"tnftp", "-v"}, true},
      {"ftp.exe -v -s:%1", {"ftp.exe", "-v", "-s:" + script}, false},
      {"client %s --note 100%", {"client", script, "--note", "100%"}, false},
      {"\"my client\" -f %1", {"my client", "-f", script}, false},
      {"client -f%", {"client", "-f" + script}, false},
  };
  for (const Case& c : cases) {
    bool toInput = false;
    EXPECT_EQ(FtpUpload::CommandWords(c.setting, script, toInput), c.words) << c.setting;
    EXPECT_EQ(toInput, c.toInput) << c.setting;
  }
}

TEST(FtpScript, LocalDirectoryIsOneWordForTheClient) {
  const struct {
    const char* directory;
    const char* lcd;
  } cases[] = {
      {"/srv/run", R"(lcd "/srv/run")"},
      {"/srv/tmp dir.d/run 1", R"(lcd "/srv/tmp dir.d/run 1")"},
      {"/srv/a\tb", "lcd \"/srv/a\tb\""},
      {R"(/srv/say "hi")", R"(lcd "/srv/say "\""hi"\""")"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FtpUpload::ScriptLines(FtpSettings(), c.directory, {}).at(3), c.lcd) << c.directory;
}

TEST(FtpLog, CompletedTransfersCountedAgainstThePuts) {
  const std::string twoDone = "150 Opening\n226 Transfer complete.\n226-Two\n226 Done\n";
  EXPECT_TRUE(FtpUpload::LogShowsUpload(twoDone, 2));
  EXPECT_FALSE(FtpUpload::LogShowsUpload(twoDone, 3));
  EXPECT_FALSE(FtpUpload::LogShowsUpload("530 Login incorrect.\nNot connected.\n", 1));
}

class FtpRunTest : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    ASSERT_TRUE(platform::MakeDirectory(run));
    settings.server = "127.0.0.1";
    settings.user = "up";
    settings.password = kPassword;
    settings.ftpPath = "/";
  }
  // A client that keeps its words, its input and the script it was named, and echoes the
  // password into its log.
  std::string StandIn() {
    const std::string path = dir / "client";
    EXPECT_TRUE(platform::test::WriteStandIn(
        path,
        "keep=" + platform::test::ShellWord(dir / "kept") +
            "\ncode=$1; shift\nprintf '%s\\n' \"$@\" > \"$keep.args\"\ncat > \"$keep.input\"\n"
            "for w in \"$@\"; do s=\"${w#-s:}\"; if [ -f \"$s\" ]; then stat -c %a \"$s\" > "
            "\"$keep.mode\"; cp \"$s\" \"$keep.script\"; fi; done\necho \"Password: " +
            kPassword + "\"\necho '226 Transfer complete.'\nexit $code\n"));
    return path;
  }
  std::string Kept(const char* what) {
    return platform::test::ReadWholeFile(dir / (std::string("kept.") + what));
  }

  // A blank in its name: the client must take it for one directory.
  std::string run = dir / "run 1";
  FtpSettings settings;
};

TEST_F(FtpRunTest, ScriptOwnerOnlyWhileItRunsThenGone) {
  const std::string client = platform::test::CommandWord(StandIn());
  const Words commands{"del 123.lst", "put 123.lst"};
  const std::string script = "open 127.0.0.1\nup\n" + std::string(kPassword) + "\nlcd \"" + run +
                             "\"\ncd /\nascii\ndel 123.lst\nput 123.lst\nbye\n";
  struct Case {
    std::string command;
    bool named;  // the script named in the words, else given as input
    int exitCode;
  } cases[] = {{client + " 0 -v -s:%1", true, 0},
               {client + " 0 -v", false, 0},
               {client + " 3 -v -s:%1", true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    for (const char* what : {"args", "input", "mode", "script"})
      static_cast<void>(RemoveFile((dir / (std::string("kept.") + what)).c_str(), true));
    settings.command = c.command;
    const FtpUpload::Result result = FtpUpload::Run(settings, run, "123.bat", commands);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.uploaded, c.exitCode == 0);
    EXPECT_EQ(Kept(c.named ? "script" : "input"), script);
    if (c.named) {
      EXPECT_EQ(Kept("mode"), "600\n");
      EXPECT_EQ(Kept("args"), "-v\n-s:" + run + "/123.bat\n");
    }
    EXPECT_FALSE(platform::PathExists(run + "/123.bat"));
    // The log keeps what the client said, without the password.
    EXPECT_EQ(result.log, "Password: ********\n226 Transfer complete.\n");
    EXPECT_EQ(platform::test::ReadWholeFile(run + "/ftp_temp.txt"), result.log);
    EXPECT_EQ(platform::FilePermissions(run + "/ftp_temp.txt"), 0600);
  }
  settings.command = platform::test::CommandWord(dir / "missing-client");
  EXPECT_FALSE(FtpUpload::Run(settings, run, "123.bat", commands).started);
  EXPECT_FALSE(platform::PathExists(run + "/123.bat"));
}

// A client whose output runs past the log's cap: a completed transfer first, then filler, then
// the password it read echoed. Wherever the cap falls (before, inside, after the password) no
// part of the password is in the log, and a log cut at the cap is no upload, whatever
// transfers it shows.
TEST_F(FtpRunTest, ALogPastItsCapKeepsNoPartOfThePasswordAndIsNoUpload) {
  const std::string client = dir / "chatty-client";
  ASSERT_TRUE(platform::test::WriteStandIn(
      client,
      "password=$(sed -n 3p)\necho '226 Transfer complete.'\n"
      "head -c \"$1\" /dev/zero | tr '\\0' x\necho \"Password: $password\"\n"));
  const std::string before = "226 Transfer complete.\n";
  const std::string echoed = "Password: ";
  const std::size_t cap = FtpUpload::kLogLimit;
  const std::size_t mask = std::string("********").size();
  const struct Case {
    const char* where;
    std::size_t filler;
  } cases[] = {
      {"before the password", cap - before.size() - 5},
      {"inside the password", cap - before.size() - echoed.size() - 3},
      {"right after the password", cap - before.size() - echoed.size() - mask},
      {"past the end: nothing cut", cap - before.size() - echoed.size() - 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    settings.command = platform::test::CommandWord(client) + " " + std::to_string(c.filler);
    const FtpUpload::Result result = FtpUpload::Run(settings, run, "123.bat", {"put 123.lst"});
    const std::string whole = before + std::string(c.filler, 'x') + echoed + "********\n";
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.log == whole.substr(0, cap))
        << "the log ends with " << result.log.substr(result.log.size() - 20);
    EXPECT_EQ(result.uploaded, whole.size() <= cap);
    EXPECT_TRUE(platform::test::ReadWholeFile(run + "/ftp_temp.txt") == result.log);
  }
}

// A server of python3-pyftpdlib on a free port of 127.0.0.1, once for the suite.
class FtpServerTest : public FtpRunTest {
 protected:
  static void SetUpTestSuite() {
    server = std::make_unique<platform::test::TempDir>();
    ASSERT_TRUE(platform::MakeDirectory(server->path() + "/root"));
    const std::string portFile = server->path() + "/port";
    pid = platform::StartProcess({"/usr/bin/python3", std::string(ZV_TEST_DATA) + "/ftp_server.py",
                                  server->path() + "/root", portFile, "up", kPassword});
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 200 && !platform::PathExists(portFile); ++i) usleep(25000);
    port = platform::test::ReadWholeFile(portFile);
    ASSERT_FALSE(port.empty()) << "the FTP server did not start";
  }
  static void TearDownTestSuite() {
    if (pid > 0) {
      EXPECT_TRUE(WriteWholeFile(server->path() + "/stop", ""));
      static_cast<void>(platform::WaitProcess(pid));
    }
    server.reset();
  }
  void SetUp() override {
    FtpRunTest::SetUp();
    if (!platform::ProgramExists("tnftp")) GTEST_SKIP() << "tnftp is not installed";
    settings.server = "127.0.0.1 " + port;
    settings.command = FtpUpload::kDefaultCommand;
    static_cast<void>(RemoveFile((server->path() + "/received.txt").c_str(), true));
  }
  void MakeLetter(const std::string& file, const std::string& number) {
    QELFileData doc;
    doc.SetName(("函" + number).c_str());
    ASSERT_TRUE(doc.SetFieldText("發文字號", ("府授字第" + number + "號").c_str()));
    ASSERT_TRUE(doc.SetFieldText("發文日期", "92年5月1日"));
    ASSERT_TRUE(doc.SetFieldText("正本", "臺北市政府"));
    ASSERT_TRUE(doc.Save(Doc(file).c_str(), false, false, false, true));
  }

  static inline std::unique_ptr<platform::test::TempDir> server;
  static inline long pid = -1;
  static inline std::string port;
};

TEST_F(FtpServerTest, TwoDocumentsUploadTheirListsInOrder) {
  MakeLetter("a.qel", "123");
  MakeLetter("b.qel", "124");
  QELFileData scratch;
  DispatchDataUpload upload(scratch, run);
  ASSERT_TRUE(upload.WriteTransferInfo(Doc("a.qel").c_str(), "甲", false, ""));
  ASSERT_TRUE(upload.WriteTransferInfo(Doc("b.qel").c_str(), "乙", false, ""));
  EXPECT_EQ(upload.GetCommands(),
            (Words{"del 123.lst", "put 123.lst", "del 124.lst", "put 124.lst"}));
  const std::string first = platform::test::ReadWholeFile(run + "/123.lst");
  const std::string second = platform::test::ReadWholeFile(run + "/124.lst");
  const FtpUpload::Result result = upload.Upload(settings);
  EXPECT_TRUE(result.uploaded) << result.log;
  EXPECT_EQ(platform::test::ReadWholeFile(server->path() + "/received.txt"), "123.lst\n124.lst\n");
  EXPECT_EQ(platform::test::ReadWholeFile(server->path() + "/root/123.lst"), first);
  EXPECT_EQ(platform::test::ReadWholeFile(server->path() + "/root/124.lst"), second);
  // The lists are gone, the log stays; the script was named after the last document.
  EXPECT_EQ(Names("run 1"), (Words{"ftp_temp.txt"}));
}

// The client changes into the run's folder by its name, whatever that holds.
TEST_F(FtpServerTest, ARunFolderWithBlanksAndQuotesIsTheClientsLocalFolder) {
  MakeLetter("a.qel", "123");
  const std::string odd = dir / "run \"one\" two";
  ASSERT_TRUE(platform::MakeDirectory(odd));
  QELFileData scratch;
  DispatchDataUpload upload(scratch, odd);
  ASSERT_TRUE(upload.WriteTransferInfo(Doc("a.qel").c_str(), "甲", false, ""));
  const std::string list = platform::test::ReadWholeFile(odd + "/123.lst");
  const FtpUpload::Result result = upload.Upload(settings);
  EXPECT_TRUE(result.uploaded) << result.log;
  EXPECT_EQ(platform::test::ReadWholeFile(server->path() + "/root/123.lst"), list);
}

TEST_F(FtpServerTest, RefusedLoginReportedAndNoFileKeepsThePassword) {
  MakeLetter("a.qel", "125");
  QELFileData scratch;
  DispatchDataUpload upload(scratch, run);
  ASSERT_TRUE(upload.WriteTransferInfo(Doc("a.qel").c_str(), "甲", false, ""));
  settings.password = "Pw-7%wrong";
  const FtpUpload::Result result = upload.Upload(settings);
  EXPECT_TRUE(result.started);
  EXPECT_FALSE(result.uploaded) << result.log;
  EXPECT_EQ(platform::test::ReadWholeFile(server->path() + "/received.txt"), "");
  for (const char* secret : {kPassword, "Pw-7%wrong"}) {
    const auto grep = platform::test::RunToolCapturing({"/bin/grep", "-rlF", secret, dir.path()});
    EXPECT_EQ(grep.status, 1) << grep.out;  // 1: no file holds it
  }
}

TEST_F(FtpServerTest, ManagerSelectionUploadedFromARunDirectoryOfItsOwn) {
  MakeLetter("a.qel", "126");
  MakeLetter("b.qel", "12/7");
  ASSERT_TRUE(platform::MakeDirectory(dir / "sys"));
  ASSERT_TRUE(WriteWholeFile(dir / "sys/zvftp.ini", "[FTP_EXE]\r\nFTP_SERVER_ID=127.0.0.1 " + port +
                                                        "\r\nFTP_USER=up\r\nFTP_PASSWORD=" +
                                                        kPassword + "\r\nFTP_PATH=/\r\n"));
  QELManagerCore manager(Docs().c_str(), "", (dir / "sys").c_str(), "A001", "qel");
  struct Case {
    const char* password;  // of the settings file; none: the shipped defaults' own
    bool uploaded;
    Words warnings;
  } cases[] = {
      {nullptr, true, {"傳遞資訊檔[函12/7]無法產生"}},
      {"Pw-7%wrong",
       false,
       {"傳遞資訊檔[函12/7]無法產生", "公文管理發文資料上傳失敗，請參看上傳記錄"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uploaded);
    if (c.password != nullptr) {
      ASSERT_TRUE(SetSetting("FTP_EXE", "FTP_PASSWORD", c.password));
    }
    static_cast<void>(RemoveFile((server->path() + "/received.txt").c_str(), true));
    WarningCapture warnings;
    const FtpUpload::Result result = UploadDispatchData(manager, {"函126", "函12/7"});
    EXPECT_EQ(result.uploaded, c.uploaded) << result.log;
    EXPECT_EQ(B(warnings.texts), std::vector<Big5>(c.warnings.begin(), c.warnings.end()));
    EXPECT_EQ(platform::test::ReadWholeFile(server->path() + "/received.txt"),
              c.uploaded ? "126.lst\n" : "");
  }
  // Each run made a directory of its own, where only the log stays.
  const Words runs = Names("tmp", "*.run");
  ASSERT_EQ(runs.size(), 2u);
  for (const std::string& name : runs) EXPECT_EQ(Names("tmp/" + name), (Words{"ftp_temp.txt"}));
}

// The program killed while its client runs, the client having echoed its script: the script
// named in the client's words is in the run's folder meanwhile (owner-only), the script given
// as input in no file, and no log holds the password; the next start's sweep takes the
// folder, while the client itself may still be running.
TEST_F(FtpRunTest, AnUploadKilledWhileItsClientRunsLeavesNothingAfterTheSweep) {
  // A client that echoes its script, then waits while its "started" file stays, 30 seconds
  // at most.
  const std::string started = dir / "started";
  const std::string client = dir / "slow-client";
  ASSERT_TRUE(platform::test::WriteStandIn(
      client, "started=" + platform::test::ShellWord(started) +
                  "\nfor w; do case $w in -s:*) cat \"${w#-s:}\";; -v) cat;; esac; done\n"
                  ": > \"$started\"\nn=0; while [ -e \"$started\" ] && [ $n -lt 600 ]; do "
                  "sleep 0.05; n=$((n+1)); done\n"));
  const std::string word = platform::test::CommandWord(client);
  struct Case {
    std::string command;
    Words whileItRuns;  // the run folder's files while the client runs: name, mode, secret
  } cases[] = {{word + " -s:%1", {"123.bat 600 password"}}, {word + " -v", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    static_cast<void>(RemoveFile(started.c_str(), true));  // an earlier case's client ends
    settings.command = c.command;
    Words seen;
    const bool caught = platform::test::RunInChildKilledWhen(
        [this] {
          const std::string folder = DispatchDataUpload::MakeRunDirectory();
          static_cast<void>(FtpUpload::Run(settings, folder, "123.bat", {"put 123.lst"}));
          return 0;
        },
        [&] {
          if (!platform::PathExists(started)) return false;
          const Words folders = Names("tmp", "*.run");
          if (folders.size() != 1) return true;
          for (const std::string& name : Names("tmp/" + folders.front())) {
            const std::string path = dir / ("tmp/" + folders.front() + "/" + name);
            const bool secret =
                platform::test::ReadWholeFile(path).find(kPassword) != std::string::npos;
            char mode[8];
            std::snprintf(mode, sizeof mode, "%o", platform::FilePermissions(path));
            seen.push_back(name + " " + mode + (secret ? " password" : ""));
          }
          return true;
        },
        30);
    ASSERT_TRUE(caught) << "the client did not start";
    EXPECT_EQ(seen, c.whileItRuns);
    platform::RunFolder::SweepStale(dir / "tmp");
    EXPECT_EQ(Names("tmp"), Words{});
    const auto grep =
        platform::test::RunToolCapturing({"/bin/grep", "-rlF", kPassword, dir.path()});
    EXPECT_EQ(grep.status, 1) << grep.out;  // 1: no file holds it
  }
  static_cast<void>(RemoveFile(started.c_str(), true));
}

TEST(FtpSettingsFile, ShippedDefaultsUnderTheSettingsOwn) {
  const std::string shipped = std::string(ZV_SOURCE_DIR) + "/data/zvftp.ini";
  FtpSettings settings = FtpUpload::ReadSettings(shipped.c_str());
  EXPECT_EQ(settings.command, "tnftp -v");
  EXPECT_EQ(settings.password, "mirta");
  EXPECT_EQ(settings.userPath, "");
  ASSERT_TRUE(SetSetting("FTP_EXE", "FTP_PASSWORD", "other"));
  EXPECT_EQ(FtpUpload::ReadSettings(shipped.c_str()).password, "other");
  // Without the shipped file the client is still named, and no password is made up.
  settings = FtpUpload::ReadSettings("/nonexistent/zvftp.ini");
  EXPECT_EQ(settings.command, FtpUpload::kDefaultCommand);
  EXPECT_EQ(settings.user, "");
}

}  // namespace

// The built programs given a Chinese name with blanks on the command line, in UTF-8 as a
// person, an outside system and the desktop give it: a request's IN_FILE and OUT_FILE items of
// zvqel32 and qelview, and both programs started from a folder of such a name, whose folder they
// find as their own; zvqel32's desktop entries open, never print. Under a virtual X server
// (QT_QPA_PLATFORM=xcb) only, through the X server alone (tests/data/open-by-name.sh):
// "/E 0", qelview's file argument and the command of each program's desktop entry open the
// document named, with no box nor paper asked for, and a name that has no Big5 form is
// refused in a box, the file of its '?' form left unopened; a request with nobody at the
// screen refuses it on standard error instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/ProgramVersion.h"
#include "base/Settings.h"
#include "content/ShellFileTypes.h"
#include "docfile/QELFileData.h"
#include "platform/Big5.h"
#include "platform/DesktopFileTypes.h"
#include "shell/ui/tests/AppFixture.h"
#include "shell/ui/tests/SliceSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace apptest {
namespace {

// A cold start under the sanitizers on a loaded machine.
constexpr int kRunLimitSeconds = 150;
// A refusal comes before the program starts its windows.
constexpr int kRefusalLimitSeconds = 60;

class CommandLineNames : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The programs' desktop entries and defaults go to a desktop of the test's.
    ASSERT_TRUE(platform::test::SetEnv("XDG_CONFIG_HOME", dir / "config"));
    ASSERT_TRUE(MakeDirectory(folder.c_str()));
    ASSERT_TRUE(CopyFileTo(sample.c_str(), document.c_str()));
    // The programs read the fixture's settings.
    ASSERT_TRUE(FlushSettings());
  }

  /// The command (its words in UTF-8, the program's path first) in the test's folder, ended
  /// after `limitSeconds`; its standard error comes back in Big5.
  platform::test::ToolRun Run(const std::vector<std::string>& command,
                              int limitSeconds = kRunLimitSeconds) {
    platform::test::ToolOptions options;
    options.directory = dir.path();
    options.timeoutSeconds = limitSeconds;
    platform::test::ToolRun run = platform::test::RunToolCapturing(command, options);
    run.err = platform::Utf8ToBig5(run.err);
    return run;
  }

  /// The words (Big5) as the command line gives them, in UTF-8.
  static std::vector<std::string> Utf8(const std::vector<std::string>& words) {
    std::vector<std::string> utf8;
    for (const std::string& word : words) utf8.push_back(platform::Big5ToUtf8(word));
    return utf8;
  }

  /// The subject of a document file; "<unreadable>" when it does not load.
  static std::string Subject(const std::string& path) {
    QELFileData doc;
    if (!doc.Load(path.c_str(), false)) return "<unreadable>";
    char subject[256] = {};
    doc.GetFieldText("主旨", subject, sizeof subject, false, false);
    return subject;
  }

  const std::string zvqel32 = ZV_BIN_DIR "/zvqel32";
  const std::string qelview = ZV_BIN_DIR "/qelview";
  std::string folder = dir / "公文 資料";
  std::string document = folder + "/開會 通知 0320.qel";
  /// The request's items, the names relative to the test's folder.
  std::string inItem = "IN_FILE=公文 資料/開會 通知 0320.qel";
  std::string converted = "公文 資料/開會 通知 0320 轉出.qel";
};

TEST_F(CommandLineNames, RequestItemsNameTheirFiles) {
  // zvqel32 converts the document into a file of the name asked for.
  const platform::test::ToolRun conversion =
      Run(Utf8({zvqel32, "/F", "none.par", inItem, "OUT_FILE=" + converted, "EXECUTE=7"}));
  ASSERT_FALSE(conversion.timedOut);
  EXPECT_EQ(0, conversion.status) << platform::Big5ToUtf8(conversion.err);
  EXPECT_TRUE(platform::test::NativeExists(platform::Big5ToUtf8(dir / converted)));
  EXPECT_EQ(Big5(Subject(sample)), Big5(Subject(dir / converted)));

  // qelview loads it and closes, with nobody at the screen.
  const platform::test::ToolRun load = Run(Utf8({qelview, "/F", "none.par", inItem, "EXECUTE=5"}));
  ASSERT_FALSE(load.timedOut);
  EXPECT_EQ(0, load.status) << platform::Big5ToUtf8(load.err);
}

// An outside caller's request that names a file Big5 cannot write is refused where the
// caller reads, with nobody to answer a box: on standard error, with 1, and nothing converted
// or opened, not even the file of the name's '?' form.
TEST_F(CommandLineNames, ARequestRefusesANameWithoutABig5FormOnStandardError) {
  // The request file, in the folder of a Chinese name with a blank, asks what runs unattended.
  const std::string viewRequest = folder + "/檢視 請求.txt";
  const std::string convertRequest = folder + "/轉換 請求.txt";
  ASSERT_TRUE(WriteWholeFile(viewRequest, "EXECUTE=5\r\n"));
  ASSERT_TRUE(WriteWholeFile(convertRequest, "EXECUTE=7\r\nOUT_FILE=" + converted + "\r\n"));
  ASSERT_TRUE(CopyFileTo(sample.c_str(), (folder + "/caf? 通知.qel").c_str()));
  // "IN_FILE=公文 資料/café 通知.qel", and a request file of a name with é, in UTF-8.
  const std::string cafe = platform::Big5ToUtf8(inItem.substr(0, inItem.rfind('/') + 1)) +
                           "caf\xC3\xA9" + platform::Big5ToUtf8(" 通知.qel");
  const std::string unreadable = platform::Big5ToUtf8(folder) + "/\xC3\xA9.txt";
  const std::string refusal = "檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：\n";
  const struct Case {
    const char* what;
    std::vector<std::string> command;  ///< UTF-8
    std::string named;                 ///< Big5, '?' for what Big5 lacks
  } cases[] = {
      {"qelview, EXECUTE=5 in the request file",
       {qelview, "/F", platform::Big5ToUtf8(viewRequest), cafe},
       "IN_FILE=公文 資料/caf? 通知.qel"},
      {"zvqel32, EXECUTE=7 in the request file",
       {zvqel32, "/F", platform::Big5ToUtf8(convertRequest), cafe},
       "IN_FILE=公文 資料/caf? 通知.qel"},
      {"qelview, a request file that cannot be read for its mode",
       {qelview, "/F", unreadable, "IN_FILE=a.qel"},
       folder + "/?.txt"},
      {"zvqel32, a request file that cannot be read for its mode",
       {zvqel32, "/F", unreadable, "IN_FILE=a.qel", "OUT_FILE=b.qel"},
       folder + "/?.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A box would wait for someone until the run is ended.
    const platform::test::ToolRun run = Run(c.command, kRefusalLimitSeconds);
    ASSERT_FALSE(run.timedOut) << "a box waits";
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.err.find(refusal + c.named)) << platform::Big5ToUtf8(run.err);
  }
  EXPECT_FALSE(platform::test::NativeExists(platform::Big5ToUtf8(dir / converted)));
}

TEST_F(CommandLineNames, TheProgramsFindTheirOwnFolderOfSuchAName) {
  // The programs in a folder of a Chinese name with a blank, with the letter's paper beside
  // them; no system directory is recorded, so only their own folder holds the paper.
  const std::string suite = dir / "系統 程式";
  ASSERT_TRUE(MakeDirectory(suite.c_str()));
  for (const char* program : {"zvqel32", "qelview"}) {
    ASSERT_TRUE(platform::test::MakeSymlink(std::string(ZV_BIN_DIR "/") + program,
                                            platform::Big5ToUtf8(suite + "/" + program)));
  }
  ASSERT_TRUE(CopyFileTo((system + "/letter.qrn").c_str(), (suite + "/letter.qrn").c_str()));
  const std::string versionKey = std::string("SystemPath ") + ProgramVersion;
  for (const char* key : {versionKey.c_str(), "LastSystemPath"})
    ASSERT_TRUE(SetSetting("ZVQEL", key, ""));
  ASSERT_TRUE(FlushSettings());
  const std::string letter = "IN_FILE=docs/letter.qel";

  // qelview's system directory is its folder: the letter loads on its paper.
  const platform::test::ToolRun load =
      Run(Utf8({suite + "/qelview", "/F", "none.par", letter, "EXECUTE=5"}));
  ASSERT_FALSE(load.timedOut);
  EXPECT_EQ(0, load.status) << platform::Big5ToUtf8(load.err);

  // zvqel32 notes its folder in the settings, where its start finds its tables.
  const platform::test::ToolRun conversion = Run(
      Utf8({suite + "/zvqel32", "/F", "none.par", letter, "OUT_FILE=docs/copy.qel", "EXECUTE=7"}));
  ASSERT_FALSE(conversion.timedOut);
  EXPECT_EQ(0, conversion.status) << platform::Big5ToUtf8(conversion.err);
  ResetSettingsCache();
  char local[PathSize] = {};
  ASSERT_TRUE(GetSetting("ZVQEL", "LOCAL_PATH", local, PathSize));
  EXPECT_EQ(Big5(suite), Big5(local));
}

// What a double-click on a document or a form runs: the program and the file alone, which
// sign in and open it; "/ed" would print it without asking and close.
TEST_F(CommandLineNames, ADoubleClickOpensDocumentsAndFormsAndPrintsNone) {
  QelApp::RegisterShellFileTypes();
  for (const char* extension : {"qel", "qrn"}) {
    SCOPED_TRACE(extension);
    std::vector<std::string> words;
    ASSERT_TRUE(platform::DesktopOpenCommand(extension, words));
    ASSERT_EQ(2u, words.size());
    EXPECT_TRUE(words[0].ends_with("/zvqel32")) << words[0];
    EXPECT_EQ("%s", words[1]);
    char open[256] = {};
    char print[256] = {};
    ASSERT_TRUE(GetShellCommands(extension, open, print));
    EXPECT_TRUE(std::string(print).ends_with(" /ed \"%s\"")) << print;
  }
}

class CommandLineNamesOnX : public CommandLineNames {
 protected:
  void SetUp() override {
    if (WindowPlatform() != "xcb") GTEST_SKIP() << "runs under a virtual X server only";
    if (!platform::test::OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    CommandLineNames::SetUp();
    // The users' default dictionary, which the sign-in loads, in the database's directory.
    ASSERT_TRUE(MakeDirectory((system + "/dic").c_str()));
    ASSERT_TRUE(
        CopyFileTo(ZV_BIN_DIR "/dic/公文基本詞庫.dic", (system + "/dic/公文基本詞庫.dic").c_str()));
  }

  /// The command (words in UTF-8, the program's path first) through open-by-name.sh, which
  /// expects `expect` of it: "opens" (the frame, and no box while the document loads) or
  /// "refused" (a box first, and the end). A failure notes the script's reason.
  void Expect(const char* expect, const std::vector<std::string>& command) {
    std::vector<std::string> script = {"/bin/sh",
                                       ZV_TEST_DATA "/open-by-name.sh",
                                       std::to_string(kRunLimitSeconds),
                                       std::to_string(kSettleSeconds),
                                       "pw",
                                       expect,
                                       "^Zavon"};
    script.insert(script.end(), command.begin(), command.end());
    const platform::test::ToolRun run = Run(script, kScriptLimitSeconds);
    ASSERT_FALSE(run.timedOut) << platform::Big5ToUtf8(run.err);
    EXPECT_EQ(0, run.status) << platform::Big5ToUtf8(run.err);
  }

  // How long after its frame shows a document has to load without a box.
  static constexpr int kSettleSeconds = 10;
  // A script waits at most kRunLimitSeconds for each of its steps.
  static constexpr int kScriptLimitSeconds = 3 * kRunLimitSeconds;

  /// The command of the desktop entry that the last program to start registered for .qel
  /// files, for the file at `path`: the program and the file alone, as a double-click opens
  /// a document (a switch would have it printed, say).
  std::vector<std::string> EntryCommand(const std::string& program, const std::string& path) {
    std::vector<std::string> words;
    EXPECT_TRUE(platform::DesktopOpenCommand("qel", words));
    EXPECT_EQ(words, (std::vector<std::string>{program, "%s"}));
    for (std::string& word : words)
      if (word == "%s") word = path;
    return words;
  }
};

TEST_F(CommandLineNamesOnX, ADocumentOpensByNameAndByEachProgramsDesktopEntry) {
  // Each start registers the program's desktop entry for .qel files.
  {
    SCOPED_TRACE("zvqel32 /E 0");
    Expect("opens", Utf8({zvqel32, "/E", "0", document}));
  }
  {
    SCOPED_TRACE("zvqel32's desktop entry");
    Expect("opens", Utf8(EntryCommand(zvqel32, document)));
  }
  {
    SCOPED_TRACE("qelview's file argument");
    Expect("opens", Utf8({qelview, document}));
  }
  {
    SCOPED_TRACE("qelview's desktop entry");
    Expect("opens", Utf8(EntryCommand(qelview, document)));
  }
}

TEST_F(CommandLineNamesOnX, ANameWithoutABig5FormIsRefused) {
  // What the name would become with '?' for é is there: it must not open.
  ASSERT_TRUE(CopyFileTo(sample.c_str(), (folder + "/caf?.qel").c_str()));
  // The name with é, in UTF-8 as the desktop gives it.
  const std::string cafe = platform::Big5ToUtf8(folder) + "/caf\xC3\xA9.qel";
  {
    SCOPED_TRACE("qelview");
    Expect("refused", {qelview, cafe});
  }
  {
    SCOPED_TRACE("zvqel32 /E 0");
    Expect("refused", {zvqel32, "/E", "0", cafe});
  }
  // A request that opens a window for someone at the screen says it in a box, as its other
  // refusals.
  const std::string request = folder + "/顯示 請求.txt";
  ASSERT_TRUE(WriteWholeFile(request, "EXECUTE=0\r\nOUT_FILE=b.qel\r\n"));
  for (const std::string& program : {qelview, zvqel32}) {
    SCOPED_TRACE(program + " /F, EXECUTE=0");
    Expect("refused", {program, "/F", platform::Big5ToUtf8(request), "IN_FILE=" + cafe});
  }
}

}  // namespace
}  // namespace apptest

// The built program as an outside program starts it with a conversion request ("/F",
// EXECUTE=7): one whose output path is longer than the program keeps is refused with the
// converter's message, and nothing is written, neither at the path asked nor at the path cut
// to what the program keeps (another file of the same folder); every notice and failure of a
// conversion is said on standard error, none waits in a box; one of a Word document whose
// converter hangs, ended from outside, ends the converter first.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "docfile/QELFileData.h"
#include "docfile/tests/LockedPaper.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "shell/tests/WordConverterStandIn.h"
#include "shell/ui/tests/AppFixture.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ToolRunner.h"

namespace apptest {
namespace {

// Long enough for a cold start under the sanitizers.
constexpr int kRequestTimeLimitSeconds = 60;
// The length of the output path asked for, as the issue found it.
constexpr std::size_t kLongPath = 288;

class Zvqel32Request : public AppFixture {
 protected:
  /// Runs the program on a request file of the lines, with the arguments after it; its
  /// standard error comes back in Big5.
  platform::test::ToolRun Run(const std::string& lines, const std::vector<std::string>& items) {
    return RunIn(system, lines, items);
  }
  /// Run, in the folder `directory`.
  platform::test::ToolRun RunIn(const std::string& directory, const std::string& lines,
                                const std::vector<std::string>& items = {}) {
    const std::string request = dir / "convert.par";
    EXPECT_TRUE(WriteWholeFile(request, lines));
    EXPECT_TRUE(FlushSettings());
    std::vector<std::string> args = {ZV_BIN_DIR "/zvqel32", "/F", request};
    args.insert(args.end(), items.begin(), items.end());
    platform::test::ToolOptions options;
    options.directory = platform::NativePath(directory);
    options.timeoutSeconds = kRequestTimeLimitSeconds;
    platform::test::ToolRun run = platform::test::RunToolCapturing(args, options);
    run.err = platform::Utf8ToBig5(run.err);
    return run;
  }

  /// The text of a file written in `format`: a document file's subject, any other file's
  /// bytes.
  static std::string WrittenText(const std::string& path, int format) {
    if (format != 0) return ReadWholeFile(path);
    QELFileData document;
    if (!document.Load(path.c_str(), false)) return "";
    char subject[256] = {};
    static_cast<void>(document.GetFieldText("主旨", subject, sizeof subject, false, false));
    return subject;
  }
};

TEST_F(Zvqel32Request, AnOutputPathLongerThanKeptIsRefusedAndNothingIsWritten) {
  // A folder of the test's own; the file name fills the path up to its length.
  const std::string folder = dir / std::string(100, 'd');
  ASSERT_TRUE(MakeDirectory(folder.c_str()));
  const std::string out = folder + "/" + std::string(kLongPath - folder.size() - 5, 'n') + ".qel";
  ASSERT_EQ(out.size(), kLongPath);
  const std::string convert =
      "EXECUTE=7\r\nIN_FORMAT=0\r\nOUT_FORMAT=0\r\nIN_FILE=" + sample + "\r\n";
  const struct Case {
    const char* what;
    std::string lines;
    std::vector<std::string> items;
    std::string message;
  } cases[] = {
      {"a line of the request file",
       convert + "OUT_FILE=" + out + "\r\n",
       {},
       "參數檔中 OUT_FILE 這一行超過 256 個字元（中文字每字算兩個）"},
      {"an item of the command line",
       convert,
       {"OUT_FILE=" + out},
       "命令列參數 OUT_FILE 超過 80 個字元（中文字每字算兩個）：請改寫在參數檔中"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const platform::test::ToolRun run = Run(c.lines, c.items);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << Big5(run.err).bytes;
    std::vector<platform::FileInfo> written;
    ASSERT_TRUE(platform::ListDirectory(folder, "*", written));
    EXPECT_TRUE(written.empty()) << written.front().name;
  }
}

// Nobody is at the screen of a conversion: what it meets is a line on standard error, never a
// box that waits (a run that waits is ended at the time limit). A notice lets the conversion
// go on and write its output; a failure ends it with 1, nothing written.
TEST_F(Zvqel32Request, AConversionSaysEveryNoticeAndFailureOnStandardError) {
  const std::string letter = documents + "/來文 一.qel";
  ASSERT_TRUE(CopyFileTo(sample.c_str(), letter.c_str()));
  const std::string damaged = documents + "/壞 檔.qel";
  ASSERT_TRUE(WriteWholeFile(damaged, "not a document"));
  // The letter's paper in a folder of its own, under a password.
  const std::string lockedHeader = dir / "locked.txt";
  ASSERT_NO_FATAL_FAILURE(
      SaveLockedPaper(system + "/letter.qrn", dir / "locked", "pw", lockedHeader));
  const std::string text = documents + "/來文 一.txt";
  const std::string convert = "EXECUTE=7\r\nIN_FORMAT=0\r\nOUT_FORMAT=1\r\n";
  // A password guards a document in the programs' windows; the file itself is not encrypted.
  const std::string secret = documents + "/密 件.qel";
  QELFileData underPassword;
  ASSERT_TRUE(underPassword.Load(sample.c_str(), false));
  ASSERT_TRUE(underPassword.SetPassword("secret"));
  ASSERT_TRUE(underPassword.Save(secret.c_str(), false, false, false, true));
  // What the system directory says of the server: closed for an update, or holding a newer
  // program and its installer, which the start offers to install (once started, it would
  // end the start there).
  using ServerFiles = std::vector<std::pair<std::string, std::string>>;
  const ServerFiles closed = {{"zvclose.@@@", ""}};
  const ServerFiles newer = {{"zvqelver.cfg", std::string("ZAVON ZVQEL", 12) + "9.999"},
                             {"setup32.exe", "#!/bin/sh\n"}};
  const struct Case {
    const char* what;
    std::string lines;
    std::vector<std::string> items;
    ServerFiles server;
    int status;
    std::string says;
  } cases[] = {
      {"a password on the command line, for a user named",
       convert + "IN_FILE=" + letter + "\r\nOUT_FILE=" + text +
           "\r\nUSER_UNIT=秘書室\r\nUSER_NAME=王小明\r\nUSER_ID=A01\r\n",
       {"PASSWORD=x"},
       {},
       0,
       "命令列參數 PASSWORD 已略過：密碼只能寫在參數檔中"},
      // Nobody gives the paper's password: its cells are not there for the fields, and the
      // tagged text, which takes the fields through them, is not written without them.
      {"a paper under a password",
       convert + "IN_FILE=" + letter + "\r\nOUT_FILE=" + text + "\r\nUSE_PAPER=" + lockedHeader +
           "\r\n",
       {},
       {},
       1,
       "需要密碼"},
      {"a document under a password, converted without asking",
       convert + "IN_FILE=" + secret + "\r\nOUT_FILE=" + text + "\r\n",
       {},
       {},
       0,
       ""},
      {"a damaged document",
       convert + "IN_FILE=" + damaged + "\r\nOUT_FILE=" + text + "\r\n",
       {},
       {},
       1,
       "資料格式不正確"},
      {"a USE_PAPER that is not there",
       convert + "IN_FILE=" + letter + "\r\nOUT_FILE=" + text + "\r\nUSE_PAPER=" + documents +
           "/用紙 設定.txt\r\n",
       {},
       {},
       1,
       "無法讀取 USE_PAPER 指定的檔案：" + documents + "/用紙 設定.txt（檔案不存在）"},
      {"a missing output folder",
       convert + "IN_FILE=" + letter + "\r\nOUT_FILE=" + documents + "/無 此/來文 一.txt\r\n",
       {},
       {},
       1,
       documents + "/無 此/來文 一.txt"},
      {"the server closed for an update",
       convert + "IN_FILE=" + letter + "\r\nOUT_FILE=" + text + "\r\n",
       {},
       closed,
       1,
       "系統管理員正於伺服端進行Zavon公文製作系統主程式更新"},
      // Nobody answers the offer: it is declined and the conversion goes on.
      {"a newer program on the server",
       convert + "IN_FILE=" + letter + "\r\nOUT_FILE=" + text + "\r\n",
       {},
       newer,
       0,
       "是否進行更新安裝？"},
      // The SGML file has no place for the letter's attachment: it is written without it.
      {"a file without a place for the attachment",
       "EXECUTE=7\r\nIN_FORMAT=0\r\nOUT_FORMAT=4\r\nIN_FILE=" + letter + "\r\nOUT_FILE=" + text +
           "\r\n",
       {},
       {},
       0,
       "注意: SGML交換檔沒有這些欄位，其文字未寫入：附件檔案（schedule.txt）\n"},
  };
  ASSERT_TRUE(CopyFileTo(ZV_SOURCE_DIR "/data/ZVSGML3.DTD", (system + "/ZVSGML3.DTD").c_str()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, bytes] : c.server) {
      ASSERT_TRUE(WriteWholeFile(system + "/" + name, bytes));
      ASSERT_TRUE(platform::test::MakeExecutable(system + "/" + name));
    }
    const platform::test::ToolRun run = Run(c.lines, c.items);
    ASSERT_FALSE(run.timedOut) << "a box waited for an answer";
    EXPECT_EQ(run.status, c.status) << Big5(run.err).bytes;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << Big5(run.err).bytes;
    // The conversion that went on wrote the letter's text.
    EXPECT_EQ(c.status == 0, FileExists(text.c_str()));
    static_cast<void>(RemoveFile(text.c_str(), true));
    for (const auto& file : c.server)
      static_cast<void>(RemoveFile((system + "/" + file.first).c_str(), true));
  }
}

// A document names its papers, not their folder: a conversion finds them where qeltrans and
// qelview look, in the paper folder of the system directory, whatever folder its caller runs
// in. A paper found nowhere (here only in the caller's folder, where nobody looks for papers)
// stops the outputs whose writers take the fields through the paper's cells, tagged text and
// plain text: 1, the paper and the folders searched on standard error, nothing written. The
// document file and the exchange files carry the fields by name and are written whole.
TEST_F(Zvqel32Request, AConversionFindsItsPapersWhereQeltransDoes) {
  // The caller's folder, named by year and month as clerks name theirs.
  const std::string caller = dir / "來函 115.03";
  ASSERT_TRUE(MakeDirectory(caller.c_str()));
  const std::string samples = std::string(ZV_SOURCE_DIR) + "/data/samples/";
  ASSERT_TRUE(CopyFileTo((samples + "schedule.txt").c_str(), (caller + "/schedule.txt").c_str()));
  const std::string letter = caller + "/來文 一.qel";
  ASSERT_TRUE(CopyFileTo(sample.c_str(), letter.c_str()));
  // The letter as tagged text, its paper named in its header by the paper's title.
  const std::string text = caller + "/來文 二.txt";
  Convert(letter, 0, text, 1);
  ASSERT_NE(ReadWholeFile(text).find("首頁用紙：示範函用紙"), std::string::npos);
  // A Word document, whose converter writes the letter's fields without a paper: the
  // request's paper header names the paper, not its folder.
  const std::string word = caller + "/來文 三.doc";
  ASSERT_TRUE(WriteWholeFile(word, "word document"));
  std::string fields = ReadWholeFile(samples + "letter.txt");
  fields.erase(fields.find("＠附件檔案"));  // its attachment is the letter's, not the Word file's
  InstallWordConverter(system, fields);
  // The exchange file's form.
  ASSERT_TRUE(CopyFileTo(ZV_SOURCE_DIR "/data/91_2.dtd", (system + "/91_2.dtd").c_str()));
  const std::string header = caller + "/用紙 設定.txt";
  ASSERT_TRUE(WriteWholeFile(header, "檔名型態：中文\r\n首頁用紙：示範函用紙\r\n"));
  const std::string subject = "檢送本縣閱讀推廣活動日程表";
  const struct Input {
    int format;
    std::string path;
    std::string lines;  // more of the request
  } inputs[] = {{0, letter, ""}, {1, text, ""}, {13, word, "USE_PAPER=" + header + "\r\n"}};
  const struct Output {
    int format;
    bool throughPapers;  // its writer takes the fields bound to the paper's cells
  } outputs[] = {{0, false}, {1, true}, {2, false}, {5, true}, {12, false}};
  const std::string paper = system + "/letter.qrn";
  const std::string away = caller + "/letter.qrn";
  for (const bool found : {true, false}) {
    if (!found) {
      ASSERT_EQ(
          0, std::rename(platform::NativePath(paper).c_str(), platform::NativePath(away).c_str()));
    }
    for (const Input& in : inputs) {
      for (const Output& out : outputs) {
        // The writers that take the fields by name read them alike from every input.
        if (in.format != 0 && !out.throughPapers) continue;
        SCOPED_TRACE(std::string(found ? "found" : "nowhere") + ", IN_FORMAT=" +
                     std::to_string(in.format) + ", OUT_FORMAT=" + std::to_string(out.format));
        const std::string written = caller + "/轉出 " + std::to_string(out.format) + ".out";
        const platform::test::ToolRun run = RunIn(
            caller, "EXECUTE=7\r\nIN_FORMAT=" + std::to_string(in.format) +
                        "\r\nIN_FILE=" + in.path + "\r\nOUT_FORMAT=" + std::to_string(out.format) +
                        "\r\nOUT_FILE=" + written + "\r\n" + in.lines);
        ASSERT_FALSE(run.timedOut);
        if (found || !out.throughPapers) {
          EXPECT_EQ(run.status, 0) << Big5(run.err).bytes;
          EXPECT_NE(WrittenText(written, out.format).find(subject), std::string::npos)
              << Big5(WrittenText(written, out.format)).bytes;
        } else {
          EXPECT_EQ(run.status, 1);
          const std::size_t said = run.err.find("找不到表格檔：");
          ASSERT_NE(said, std::string::npos) << Big5(run.err).bytes;
          EXPECT_NE(run.err.find("（用紙目錄：" + system + "）", said), std::string::npos)
              << Big5(run.err).bytes;
          EXPECT_FALSE(FileExists(written.c_str()));
        }
        static_cast<void>(RemoveFile(written.c_str(), true));
      }
    }
  }
}

// The converter hangs after it started a plain child, one that ignores SIGTERM and one in a
// session of its own whose parent is gone. A caller that gives up sends the program one of
// the signals that end it: the program ends the converter and all it started, removes the
// half-written text, writes nothing, and ends by that signal.
TEST_F(Zvqel32Request, EndedDuringAHungWordConversionItEndsTheConverterFirst) {
  const std::string word = documents + "/報告 草稿.doc";
  const std::string out = documents + "/報告 草稿.qel";
  ASSERT_TRUE(WriteWholeFile(word, "word document"));
  const std::string request = dir / "convert.par";
  ASSERT_TRUE(WriteWholeFile(request, "EXECUTE=7\r\nIN_FORMAT=13\r\nOUT_FORMAT=0\r\nIN_FILE=" +
                                          word + "\r\nOUT_FILE=" + out + "\r\n"));
  ASSERT_TRUE(FlushSettings());
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    InstallHangingWordConverter(system);
    const long program = platform::test::StartTool({ZV_BIN_DIR "/zvqel32", "/F", request}, system);
    ASSERT_GT(program, 0);
    std::vector<long> started;
    for (int look = 0; look < kRequestTimeLimitSeconds * 100 && started.empty(); ++look) {
      platform::test::SleepMicroseconds(10000);
      started = platform::test::HangingProcesses(system);
    }
    ASSERT_EQ(started.size(), 4u) << "the converter did not start";
    const std::string text = platform::test::HangingProgramOutput(system);
    EXPECT_TRUE(platform::test::NativeExists(text)) << "the converter wrote no text";
    ASSERT_TRUE(platform::test::SendSignal(program, signal));
    EXPECT_EQ(platform::test::WaitToolSignal(static_cast<pid_t>(program), 30), signal);
    std::string left;
    EXPECT_TRUE(platform::test::HangingProcessesGone(started, left)) << left;
    EXPECT_FALSE(platform::test::NativeExists(text));
    EXPECT_FALSE(platform::PathExists(out));
  }
}

}  // namespace
}  // namespace apptest

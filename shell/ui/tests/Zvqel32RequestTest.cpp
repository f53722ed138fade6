// The built program as an outside program starts it with a conversion request ("/F",
// EXECUTE=7): one whose output path is longer than the program keeps is refused with the
// converter's message, and nothing is written, neither at the path asked nor at the path cut
// to what the program keeps (another file of the same folder); every notice and failure of a
// conversion is said on standard error, none waits in a box; one of a Word document whose
// converter hangs, ended from outside, ends the converter first.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
    const std::string request = dir / "convert.par";
    EXPECT_TRUE(WriteWholeFile(request, lines));
    EXPECT_TRUE(FlushSettings());
    std::vector<std::string> args = {ZV_BIN_DIR "/zvqel32", "/F", request};
    args.insert(args.end(), items.begin(), items.end());
    platform::test::ToolOptions options;
    options.directory = system;
    options.timeoutSeconds = kRequestTimeLimitSeconds;
    platform::test::ToolRun run = platform::test::RunToolCapturing(args, options);
    run.err = platform::Utf8ToBig5(run.err);
    return run;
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
      {"a paper under a password",
       convert + "IN_FILE=" + letter + "\r\nOUT_FILE=" + text + "\r\nUSE_PAPER=" + lockedHeader +
           "\r\n",
       {},
       {},
       0,
       "需要密碼"},
      {"a damaged document",
       convert + "IN_FILE=" + damaged + "\r\nOUT_FILE=" + text + "\r\n",
       {},
       {},
       1,
       "資料格式不正確"},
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
  };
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

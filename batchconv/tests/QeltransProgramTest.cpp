// The qeltrans program as outside systems run it: its exit codes, its messages on standard
// error, and what it leaves of the files it was given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docfile/tests/DocumentBuilder.h"
#include "platform/Big5.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

const std::string kProgram = std::string(ZV_BIN_DIR) + "/qeltrans";
constexpr char kLetter[] = "＠公文文別\r\n函\r\n＠主旨\r\n請查照。\r\n";
// -1 as the process sees it.
constexpr int kRefused = 255;

class QeltransProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    SaveFieldForm(work / "paper.qrn", "用紙", {"公文文別", "主旨"});
    ASSERT_TRUE(WriteWholeFile(
        work / "paper.ppf",
        "用紙目錄：" + work.path() + "\r\n檔名型態：英文\r\n首頁用紙：paper.qrn\r\n"));
    ASSERT_TRUE(WriteWholeFile(letter, kLetter));
  }

  // Runs the program with the arguments; its standard error comes back in Big5.
  platform::test::ToolRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), kProgram);
    platform::test::ToolRun run = platform::test::RunToolCapturing(args);
    run.err = platform::Utf8ToBig5(run.err);
    return run;
  }
  // The parameter file of the lines, and its path.
  std::string Parameters(const std::string& lines) {
    EXPECT_TRUE(WriteWholeFile(paramPath, lines));
    return paramPath;
  }
  std::string Request(const std::string& out, int outFormat) const {
    return "IN_FILE=" + letter + "\nIN_FORMAT=1\nOUT_FILE=" + out +
           "\nOUT_FORMAT=" + std::to_string(outFormat) + "\nUSE_PAPER=" + (work / "paper.ppf") +
           "\n";
  }

  platform::test::TempDir windows;
  platform::test::TempDir work;
  std::string paramPath = work / "req.par";
  std::string letter = work / "letter.txt";
};

TEST_F(QeltransProgramTest, ExitCodesAndMessages) {
  // A line of the parameter file wins over an argument with the same key.
  const platform::test::ToolRun good =
      Run({"/F", Parameters(Request(work / "from-file.txt", 1)),
           "OUT_FILE=" + (work / "from-argument.txt"), "OUT_FORMAT=0"});
  EXPECT_EQ(good.status, 0) << Big5(good.err).bytes;
  EXPECT_EQ(good.err.find("注意"), std::string::npos) << Big5(good.err).bytes;
  EXPECT_FALSE(platform::test::NativeExists(work / "from-argument.txt"));
  EXPECT_NE(ReadWholeFile(work / "from-file.txt").find("＠主旨\r\n請查照。\r\n"),
            std::string::npos);

  const platform::test::ToolRun bad = Run({"/F"});
  EXPECT_EQ(bad.status, kRefused);
  EXPECT_NE(bad.err.find("注意: 呼叫參數不正確"), std::string::npos) << Big5(bad.err).bytes;

  // A parameter file that cannot be opened leaves the request to the arguments.
  const platform::test::ToolRun failed = Run({"/F", work / "none.par", "IN_FILE=" + letter,
                                              "IN_FORMAT=11", "OUT_FILE=" + (work / "other.txt")});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("注意: 不正確的文卷或交換檔形態"), std::string::npos)
      << Big5(failed.err).bytes;
  EXPECT_FALSE(platform::test::NativeExists(work / "other.txt"));
}

TEST_F(QeltransProgramTest, OutputsAndInputsAfterARun) {
  // A read-only output of an earlier run is replaced.
  const std::string out = work / "out.txt";
  ASSERT_TRUE(WriteWholeFile(out, "earlier output"));
  ASSERT_TRUE(platform::test::SetMode(out, 0444));
  EXPECT_EQ(Run({"/F", Parameters(Request(out, 1))}).status, 0);
  EXPECT_NE(ReadWholeFile(out).find("請查照。"), std::string::npos);

  // The input named as the output is refused and left as it was, byte for byte.
  const platform::test::ToolRun same = Run({"/F", Parameters(Request(letter, 0))});
  EXPECT_EQ(same.status, kRefused);
  EXPECT_NE(same.err.find("輸入檔與輸出檔不可為同一個檔案"), std::string::npos)
      << Big5(same.err).bytes;
  EXPECT_EQ(ReadWholeFile(letter), kLetter);

  // An exchange text whose input cannot be read: the run stops, and the flag file that a
  // caller waits on is gone.
  const platform::test::ToolRun stopped =
      Run({"/F", work / "none.par", "IN_FILE=" + (work / "none.txt"), "IN_FORMAT=1",
           "OUT_FILE=" + (work / "tca.txt"), "OUT_FORMAT=13"});
  EXPECT_EQ(stopped.status, 1);
  EXPECT_FALSE(platform::test::NativeExists(work / "trans.ini"));
}

// A document keeps its papers' names, not their folder: a later run finds them where the
// document program looks (the system directory the settings record), and a run that cannot
// find them stops naming the paper rather than writing a document without its fields.
TEST_F(QeltransProgramTest, PapersAreFoundWhereTheDocumentProgramLooksOrNamed) {
  const std::string document = work / "letter.qel";
  ASSERT_EQ(Run({"/F", Parameters(Request(document, 0))}).status, 0);
  const std::string settings = windows / "zavon.ini";
  const auto convert = [&](const std::string& in, const std::string& out) {
    return Run({"/F", Parameters("IN_FILE=" + in + "\nIN_FORMAT=" + (in == document ? "0" : "1") +
                                 "\nOUT_FILE=" + out + "\nOUT_FORMAT=1\n")});
  };
  struct Case {
    const char* name;
    std::string in;
    std::string ini;  // the settings file
    int status;
    std::string says;  // on standard error
  };
  const Case cases[] = {
      {"document, system directory in the settings", document,
       "[ZVQEL]\r\nLastSystemPath=" + work.path() + "\r\n", 0, ""},
      // The header the run before wrote names the paper by its title.
      {"its tagged text read back", work / "out-0.txt",
       "[ZVQEL]\r\nSystemPath 7.501=" + work.path() + "\r\n", 0, ""},
      {"document, paper nowhere", document, "", 1, "找不到表格檔：\npaper.qrn"},
      {"text without papers", letter, "", 1, "文卷未指定公文用紙"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteWholeFile(settings, c.ini));
    const std::string out = work / ("out-" + std::to_string(n++) + ".txt");
    const platform::test::ToolRun run = convert(c.in, out);
    EXPECT_EQ(run.status, c.status) << Big5(run.err).bytes;
    if (c.status == 0) {
      EXPECT_NE(ReadWholeFile(out).find("＠主旨\r\n請查照。\r\n"), std::string::npos)
          << Big5(ReadWholeFile(out)).bytes;
      EXPECT_NE(ReadWholeFile(out).find("首頁用紙：用紙\r\n"), std::string::npos);
    } else {
      EXPECT_NE(run.err.find(c.says), std::string::npos) << Big5(run.err).bytes;
      EXPECT_FALSE(platform::test::NativeExists(out));
    }
  }
}

}  // namespace

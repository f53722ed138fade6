// The qeltrans program as outside systems run it: its exit codes, its messages on standard
// error, and what it leaves of the files it was given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docfile/tests/DocumentBuilder.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/XmlReader.h"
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

  // An exchange letter in `directory`: the internal subset's declarations, then the root's
  // content.
  std::string ExchangeFile(const platform::test::TempDir& directory, const std::string& subset,
                           const std::string& body) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n<!DOCTYPE 函 SYSTEM \"91_2.dtd\"";
    if (!subset.empty()) text += " [\r\n" + subset + "]";
    text += ">\r\n<函>\r\n" + body + "</函>\r\n";
    const std::string path = directory / "letter.di";
    EXPECT_TRUE(WriteWholeFile(path, text));
    return path;
  }
  // Converts the exchange file to the output format; the output is `out`.
  platform::test::ToolRun Convert(const std::string& in, int inFormat, const std::string& out,
                                  int outFormat) {
    return Run({"/F", work / "none.par", "IN_FILE=" + in, "IN_FORMAT=" + std::to_string(inFormat),
                "OUT_FILE=" + out, "OUT_FORMAT=" + std::to_string(outFormat),
                "USE_PAPER=" + (work / "paper.ppf")});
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

// Exchange files made to harm or to mislead: the conversion either takes every text whole or
// fails and says why, leaving no output.
TEST_F(QeltransProgramTest, HostileExchangeFiles) {
  platform::test::TempDir in;
  ASSERT_TRUE(WriteWholeFile(in / "secret.txt", "機密"));
  std::string deep;
  for (int i = 0; i < 120; ++i) deep += "<段落>";
  struct Case {
    const char* what;
    std::string subset;
    std::string body;
    int status;
    const char* found;  // in the 主旨 field written out, or in the message
  };
  const std::vector<Case> cases = {
      {"references inside text", "",
       "<主旨><文字>甲&amp;乙&#65;丙&org;丁<!-- 註 -->戊<![CDATA[<己>]]></文字></主旨>\r\n", 0,
       "＠主旨\r\n甲&乙A丙&org;丁戊<己>\r\n"},
      {"external entities",
       "<!ENTITY 檔 SYSTEM \"secret.txt\">\r\n"
       "<!ENTITY 密 SYSTEM \"file:///etc/passwd\">\r\n",
       "<主旨><文字>甲&檔;乙&密;丙</文字></主旨>\r\n", 0, "＠主旨\r\n甲&檔;乙&密;丙\r\n"},
      {"a bare ampersand of an older writer", "", "<主旨><文字>R&D</文字></主旨>\r\n", 0,
       "＠主旨\r\nR&D\r\n"},
      {"entity loop", "<!ENTITY a \"&b;\">\r\n<!ENTITY b \"&a;\">\r\n",
       "<主旨><文字>甲&a;乙</文字></主旨>\r\n", 1, "實體參照循環或展開過大，不予讀入"},
      {"over the size bound", "",
       "<!--" + std::string(platform::kXmlMaxBytes, ' ') + "--><主旨><文字>甲</文字></主旨>", 1,
       "letter.di：\n檔案太大，不予讀入"},
      {"nested too deep", "", "<主旨><文字>甲</文字>" + deep + "</主旨>\r\n", 1,
       "元素層次太深，不予讀入"},
      {"damaged beyond the bare ampersand", "", "<主旨><文字>甲&#0;乙</文字></主旨>\r\n", 1,
       "letter.di：\n下列部分無法讀入\nletter.di:4: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string out = work / "out.txt";
    const platform::test::ToolRun run = Convert(ExchangeFile(in, c.subset, c.body), 12, out, 1);
    EXPECT_EQ(run.status, c.status) << platform::Big5ToUtf8(run.err);
    if (c.status == 0) {
      EXPECT_EQ(run.err.find("注意"), std::string::npos) << platform::Big5ToUtf8(run.err);
      EXPECT_NE(ReadWholeFile(out).find(c.found), std::string::npos)
          << platform::Big5ToUtf8(ReadWholeFile(out));
    } else {
      EXPECT_NE(run.err.find(c.found), std::string::npos) << platform::Big5ToUtf8(run.err);
      EXPECT_FALSE(platform::test::NativeExists(out));
    }
    EXPECT_EQ(ReadWholeFile(out).find("機密"), std::string::npos);
  }
}

// A received file's attachments are taken only as regular files of its own folder: a name
// that leads elsewhere fails the conversion, and nothing it leads to is sent on.
TEST_F(QeltransProgramTest, AttachmentsOfAnExchangeFile) {
  platform::test::TempDir outside;
  ASSERT_TRUE(WriteWholeFile(outside / "passwd", "root:x:0:0"));
  enum class Entry { kNone, kLinkOutside, kFifo, kDirectory };
  struct Case {
    const char* what;
    Entry entry;  // what "other.txt" is beside the exchange file
  };
  const Case cases[] = {
      {"a regular file", Entry::kNone},
      {"a link to a file outside", Entry::kLinkOutside},
      {"a FIFO", Entry::kFifo},
      {"a directory", Entry::kDirectory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::test::TempDir in;
    platform::test::TempDir out;
    ASSERT_TRUE(WriteWholeFile(in / "a.doc", "attached"));
    const std::string other = in / "other.txt";
    std::string subset =
        "<!NOTATION Word SYSTEM \"\">\r\n<!ENTITY 附件一 SYSTEM \"a.doc\" NDATA Word>\r\n";
    if (c.entry != Entry::kNone) {
      subset +=
          "<!NOTATION txt SYSTEM \"\">\r\n<!ENTITY 附件二 SYSTEM \"other.txt\" NDATA txt>\r\n";
    }
    switch (c.entry) {
      case Entry::kNone:
        break;
      case Entry::kLinkOutside:
        ASSERT_TRUE(platform::test::MakeSymlink(outside / "passwd", other));
        break;
      case Entry::kFifo:
        ASSERT_TRUE(platform::test::MakeFifo(other));
        break;
      case Entry::kDirectory:
        ASSERT_TRUE(platform::MakeDirectory(other));
        break;
    }
    const std::string sent = out / "sent.di";
    const platform::test::ToolRun run =
        Convert(ExchangeFile(in, subset, "<主旨><文字>請查照。</文字></主旨>\r\n"), 12, sent, 12);
    EXPECT_FALSE(run.timedOut);
    if (c.entry == Entry::kNone) {
      EXPECT_EQ(run.status, 0) << platform::Big5ToUtf8(run.err);
      EXPECT_NE(ReadWholeFile(sent).find("<!ENTITY 附件一 SYSTEM \"a.doc\" NDATA Word>"),
                std::string::npos)
          << platform::Big5ToUtf8(ReadWholeFile(sent));
      EXPECT_EQ(ReadWholeFile(out / "a.doc"), "attached");
    } else {
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.err.find("附件須是交換檔同一目錄中的一般檔案：\n" + other), std::string::npos)
          << platform::Big5ToUtf8(run.err);
      EXPECT_FALSE(platform::test::NativeExists(sent));
      EXPECT_FALSE(platform::test::NativeExists(out / "other.txt"));
    }
  }
}

// A tagged text names its attachments from its own folder, whatever the current directory;
// one that is not there fails the conversion, naming the path tried.
TEST_F(QeltransProgramTest, TaggedTextAttachmentsFromTheTextsFolder) {
  platform::test::TempDir in;
  platform::test::TempDir current;  // holds files of the same names, never taken
  for (const platform::test::TempDir* directory : {&in, &current}) {
    ASSERT_TRUE(platform::MakeDirectory(*directory / "sub"));
    ASSERT_TRUE(WriteWholeFile(*directory / "sub/a.doc", directory == &in ? "right" : "wrong"));
  }
  ASSERT_TRUE(WriteWholeFile(current / "none.doc", "wrong"));
  struct Case {
    const char* what;
    const char* list;  // the attachment lines
    int status;
  };
  const Case cases[] = {
      {"a relative path", "議程：sub/a.doc\r\n", 0},
      {"a file that is not there", "議程：sub/a.doc\r\n說明：none.doc\r\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::test::TempDir out;
    const std::string text = in / "letter.txt";
    ASSERT_TRUE(WriteWholeFile(text, std::string(kLetter) + "＠附件檔案\r\n" + c.list));
    platform::test::ToolOptions options;
    options.directory = current.path();
    const std::string sent = out / "sent.di";
    const platform::test::ToolRun run = platform::test::RunToolCapturing(
        {kProgram, "/F", work / "none.par", "IN_FILE=" + text, "IN_FORMAT=1", "OUT_FILE=" + sent,
         "OUT_FORMAT=12", "USE_PAPER=" + (work / "paper.ppf")},
        options);
    const std::string err = platform::Utf8ToBig5(run.err);
    EXPECT_EQ(run.status, c.status) << platform::Big5ToUtf8(err);
    if (c.status == 0) {
      EXPECT_NE(ReadWholeFile(sent).find("SYSTEM \"a.doc\""), std::string::npos)
          << platform::Big5ToUtf8(ReadWholeFile(sent));
      EXPECT_EQ(ReadWholeFile(out / "a.doc"), "right");
    } else {
      EXPECT_NE(err.find("找不到指定的附件檔案：\n" + in / "none.doc"), std::string::npos)
          << platform::Big5ToUtf8(err);
      EXPECT_FALSE(platform::test::NativeExists(sent));
    }
  }
}

}  // namespace

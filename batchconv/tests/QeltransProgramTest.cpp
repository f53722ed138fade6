// The qeltrans program as outside systems run it: its exit codes, its messages on standard
// error, and what it leaves of the files it was given.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "docfile/tests/DocumentBuilder.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/XmlReader.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "users/UserDatabase.h"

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

  // Runs the program in the test's folder with the arguments; its standard error comes back
  // in Big5. An item of the command line holds 79 characters at most, which a path in the
  // build tree can pass: the items name the folder's files by relative names, and the
  // requests that take absolute paths write them in the parameter file.
  platform::test::ToolRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), kProgram);
    platform::test::ToolOptions options;
    options.directory = work.path();
    platform::test::ToolRun run = platform::test::RunToolCapturing(args, options);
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
    return Run({"/F", Parameters("IN_FILE=" + in + "\nIN_FORMAT=" + std::to_string(inFormat) +
                                 "\nOUT_FILE=" + out + "\nOUT_FORMAT=" + std::to_string(outFormat) +
                                 "\nUSE_PAPER=" + (work / "paper.ppf") + "\n")});
  }

  platform::test::TempDir windows;
  platform::test::TempDir work;
  std::string paramPath = work / "req.par";
  std::string letter = work / "letter.txt";
};

TEST_F(QeltransProgramTest, ExitCodesAndMessages) {
  // A line of the parameter file wins over an argument with the same key. A run that goes
  // well prints nothing, not even the toolkit's note about a missing runtime directory.
  const char* set = std::getenv("XDG_RUNTIME_DIR");
  const std::string runtime = set != nullptr ? set : "";
  ASSERT_TRUE(platform::test::UnsetEnv("XDG_RUNTIME_DIR"));
  const platform::test::ToolRun good =
      Run({"/F", Parameters(Request(work / "from-file.txt", 1)),
           "OUT_FILE=" + (work / "from-argument.txt"), "OUT_FORMAT=0"});
  if (set != nullptr) {
    ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime));
  }
  EXPECT_EQ(good.status, 0) << Big5(good.err).bytes;
  EXPECT_EQ(Big5(good.err), Big5(""));
  EXPECT_FALSE(platform::test::NativeExists(work / "from-argument.txt"));
  EXPECT_NE(ReadWholeFile(work / "from-file.txt").find("＠主旨\r\n請查照。\r\n"),
            std::string::npos);

  // A bad command line: the refusal, then the usage. Only a question about the usage, alone,
  // is answered without a refusal.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"/F"}, {}, {"--help", "/F"}}) {
    const platform::test::ToolRun bad = Run(args);
    EXPECT_EQ(bad.status, kRefused);
    EXPECT_TRUE(bad.err.starts_with("注意: 呼叫參數不正確\n用法：qeltrans /F <參數檔>"))
        << Big5(bad.err).bytes;
    EXPECT_NE(bad.err.find("   12  XML 交換檔"), std::string::npos) << Big5(bad.err).bytes;
  }

  // A parameter file that cannot be opened leaves the request to the arguments.
  const platform::test::ToolRun failed =
      Run({"/F", work / "none.par", "IN_FILE=letter.txt", "IN_FORMAT=11", "OUT_FILE=other.txt"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("注意: 不正確的文卷或交換檔形態"), std::string::npos)
      << Big5(failed.err).bytes;
  EXPECT_FALSE(platform::test::NativeExists(work / "other.txt"));
}

// The mistakes a clerk makes in a request, each named as what it is; a refused request
// writes nothing.
TEST_F(QeltransProgramTest, MistakesInARequestAreNamed) {
  const std::string out = work / "out.xml";
  const std::string utf8Letter = work / "utf8.txt";
  ASSERT_TRUE(WriteWholeFile(utf8Letter, platform::Big5ToUtf8(kLetter)));
  const std::string none = work / "none.par";
  // A paper header named in a folder of the clerk's, which holds no such file.
  const std::string paperFolder = work / "用紙 115.03";
  ASSERT_TRUE(platform::MakeDirectory(paperFolder));
  const std::string noPaper = paperFolder + "/示範 用紙.txt";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string lines;  // of the parameter file given after /F, when not empty
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"a request file that does not exist",
       {none},
       "",
       kRefused,
       "注意: 找不到參數檔：" + none + "\n注意: 未指明輸入檔名\n"},
      {"a type that is no number",
       {},
       Request(out, 0) + "OUT_FORMAT=xml\n",
       kRefused,
       "注意: OUT_FORMAT=xml 不是檔案形態編號，可用的編號：0、1、2、3、4、5、6、8、10、12、"
       "13、100、101\n"},
      {"an unknown key: named, and the run goes on",
       {},
       Request(out, 1) + "OUT_FORMT=12\n",
       0,
       "注意: 參數 OUT_FORMT 無法辨識，已略過\n"},
      {"a value longer than its field",
       {},
       Request(out, 12) + "TXT_XML_TAB=" + std::string(98, 'r') + "\n",
       kRefused,
       "注意: 參數 TXT_XML_TAB 的值超過 79 個字元（中文字每字算兩個）\n"},
      {"an output folder that does not exist",
       {},
       Request(work / "no/such/out.xml", 1),
       kRefused,
       "注意: 輸出檔的資料夾不存在：" + (work / "no/such") + "\n"},
      // Converted without it, the document would name no paper.
      {"a USE_PAPER that is not there",
       {},
       Request(out, 0) + "USE_PAPER=" + noPaper + "\n",
       1,
       "注意: 無法讀取 USE_PAPER 指定的檔案：" + noPaper + "（檔案不存在）\n"},
      {"a USE_PAPER that is a folder",
       {},
       Request(out, 1) + "USE_PAPER=" + paperFolder + "\n",
       1,
       "注意: 無法讀取 USE_PAPER 指定的檔案：" + paperFolder + "（該名稱是一個資料夾）\n"},
      {"a tagged text in UTF-8",
       {},
       "IN_FILE=" + utf8Letter + "\nIN_FORMAT=1\nOUT_FILE=" + out + "\n",
       kRefused,
       "注意: 檔案 " + utf8Letter +
           " 是 UTF-8 編碼，不是 Big5：請先轉成 Big5（例如 iconv -f UTF-8 -t CP950）\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"/F"};
    if (!c.lines.empty()) args.push_back(Parameters(c.lines));
    args.insert(args.end(), c.args.begin(), c.args.end());
    const platform::test::ToolRun run = Run(args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(Big5(run.err), Big5(c.err));
    EXPECT_EQ(platform::test::NativeExists(out), c.status == 0);
    static_cast<void>(std::remove(out.c_str()));
  }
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
  const platform::test::ToolRun stopped = Run({"/F", work / "none.par", "IN_FILE=none.txt",
                                               "IN_FORMAT=1", "OUT_FILE=tca.txt", "OUT_FORMAT=13"});
  EXPECT_EQ(stopped.status, 1);
  EXPECT_FALSE(platform::test::NativeExists(work / "trans.ini"));
}

// A clerk converts into a sticky output folder open to everybody, where another user has put
// a link to a file of the clerk's in the place of the output or of the flag file, or a link to
// the clerk's folder on the way to the output. The run fails, and the clerk's files, their
// modes and the link stay as they were.
TEST_F(QeltransProgramTest, AnotherUsersLinkInASharedOutputFolder) {
  using platform::test::kOtherTestUser;
  using platform::test::kTestUser;
  ASSERT_TRUE(platform::test::SetMode(work.path(), 0755));
  ASSERT_TRUE(platform::test::SetMode(windows.path(), 0755));
  const std::string why = platform::test::WhyNoTestUsers(work.path());
  if (!why.empty()) GTEST_SKIP() << why;
  platform::test::TempDir home;           // the clerk's
  platform::test::TempDir shared;         // sticky, open to everybody
  const std::string temp = work / "tmp";  // the clerk's temporary files stay in the test's
  ASSERT_TRUE(platform::MakeDirectory(temp));
  ASSERT_TRUE(platform::test::SetMode(temp, 01777));
  ASSERT_TRUE(platform::test::SetMode(shared.path(), 01777));
  ASSERT_TRUE(platform::test::GiveTo(home.path(), kTestUser));
  const std::string notes = home / "notes.txt";
  struct Case {
    const char* what;
    const char* link;    // in the shared folder
    const char* target;  // in the clerk's home ("." the home itself)
    const char* out;     // in the shared folder
    int outFormat;
    bool package;  // with a recipient list
  };
  const Case cases[] = {
      {"at the output, to a file not there yet", "out.txt", "new.txt", "out.txt", 1, false},
      {"at the output, to a read-only file", "out.txt", "notes.txt", "out.txt", 1, false},
      {"at the flag file of an exchange text", "trans.ini", "notes.txt", "tca.txt", 13, false},
      {"on the way to the output", "pkgdir", ".", "pkgdir/out.txt", 1, false},
      {"on the way to an exchange package", "pkgdir", ".", "pkgdir/ok.di", 12, true},
  };
  const std::string recipients = work / "recipients.txt";
  ASSERT_TRUE(WriteWholeFile(recipients, "A123456789 甲機關 含附件\r\nB123456789 乙機關\r\n"));
  ASSERT_TRUE(platform::test::SetEnv("TMPDIR", temp));  // the test's environment comes back
  platform::test::ToolOptions asClerk;
  asClerk.user = static_cast<int>(kTestUser);
  asClerk.directory = work.path();  // the list's name is short there
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteWholeFile(notes, "notes"));
    ASSERT_TRUE(platform::test::GiveTo(notes, kTestUser));
    ASSERT_TRUE(platform::test::SetMode(notes, 0444));
    const std::string link = shared / c.link;
    ASSERT_TRUE(platform::test::MakeSymlink(home / c.target, link));
    ASSERT_TRUE(platform::test::GiveTo(link, kOtherTestUser));

    platform::test::ToolRun run = platform::test::RunToolCapturing(
        {kProgram, "/F",
         Parameters(Request(shared / c.out, c.outFormat) +
                    (c.package ? "TXT_XML_TAB=recipients.txt\n" : std::string()))},
        asClerk);
    run.err = platform::Utf8ToBig5(run.err);
    EXPECT_EQ(run.status, 1) << Big5(run.err).bytes;
    EXPECT_EQ(ReadWholeFile(notes), "notes");
    platform::FileInfo info;
    EXPECT_TRUE(platform::GetFileInfo(notes, info) && info.readOnly);
    EXPECT_EQ(home.List(), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(shared.List(), std::vector<std::string>{c.link});  // nothing the run left
    EXPECT_TRUE(platform::DeleteFile(link));
    static_cast<void>(platform::DeleteFile(home / "new.txt"));  // should a run have made it
    ASSERT_TRUE(platform::test::SetMode(notes, 0644));          // for the next case's writing
  }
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
  // A system directory as "zvqel32 /I" sets one up: the papers in the paper folder its user
  // database names.
  const std::string system = work / "system";
  ASSERT_TRUE(MakeDirectory((system + "/data").c_str()));
  ASSERT_TRUE(CreateUserDatabase(system.c_str(), nullptr, nullptr, {}, "pw"));
  ASSERT_TRUE(MakeDirectory((system + "/qrn").c_str()));
  ASSERT_TRUE(CopyFileTo((work / "paper.qrn").c_str(), (system + "/qrn/paper.qrn").c_str()));
  struct Case {
    const char* name;
    std::string in;
    std::string ini;  // the settings file
    int status;
    std::string says;  // on standard error, one line
  };
  const Case cases[] = {
      {"document, system directory in the settings", document,
       "[ZVQEL]\r\nLastSystemPath=" + work.path() + "\r\n", 0, ""},
      {"document, paper in the system directory's paper folder", document,
       "[ZVQEL]\r\nSystemPath 7.501=" + system + "\r\n", 0, ""},
      // The header the run before wrote names the paper by its title.
      {"its tagged text read back", work / "out-0.txt",
       "[ZVQEL]\r\nSystemPath 7.501=" + work.path() + "\r\n", 0, ""},
      // The folders searched, and the item that names papers elsewhere.
      {"document, paper nowhere", document, "", 1,
       "找不到表格檔：paper.qrn（用紙目錄：" ZV_BIN_DIR "）；請將用紙放入用紙目錄，或以 USE_PAPER"},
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
      const std::size_t said = run.err.find(c.says);
      ASSERT_NE(said, std::string::npos) << Big5(run.err).bytes;
      EXPECT_NE(run.err.find('\n', said), std::string::npos) << "the line is ended";
      EXPECT_FALSE(platform::test::NativeExists(out));
    }
  }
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
        {kProgram, "/F",
         Parameters("IN_FILE=" + text + "\nIN_FORMAT=1\nOUT_FILE=" + sent +
                    "\nOUT_FORMAT=12\nUSE_PAPER=" + (work / "paper.ppf") + "\n")},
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

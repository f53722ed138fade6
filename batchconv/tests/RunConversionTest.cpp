// One conversion request from its items to its output: the roads, the exit codes, and what
// becomes of the old output and of the inputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "batchconv/InitConverterEnvironment.h"
#include "batchconv/RunConversion.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNFileData.h"
#include "docfile/tests/DocumentBuilder.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "shell/RunContext.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

constexpr char kTwoPartLetter[] =
    "＠公文文別\r\n函\r\n＠主旨\r\n請查照。\r\n＠說明\r\n一、依據。\r\n";

class RunConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    CaptureBoxes();
    // A paper whose cells the fields are bound to: a tagged-text export writes bound fields.
    SaveFieldForm(work / "paper.qrn", "用紙", {"公文文別", "主旨", "說明"});
    ASSERT_TRUE(WriteWholeFile(
        paperList, "用紙目錄：" + work.path() + "\r\n檔名型態：英文\r\n首頁用紙：paper.qrn\r\n"));
    ASSERT_TRUE(WriteWholeFile(letter, kTwoPartLetter));
  }

  void CaptureBoxes() {
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return platform::IDOK;
    });
  }
  // Runs the request of the parameter file's lines and the arguments.
  ConversionExit Run(const std::string& lines, const std::vector<const char*>& args = {}) {
    EXPECT_TRUE(WriteWholeFile(paramPath, lines));
    boxes.clear();
    return RunConversion(paramPath.c_str(), static_cast<int>(args.size()), args.data(),
                         program.c_str());
  }
  // The request lines converting `in` of `inFormat` to `out` of `outFormat`.
  static std::string Request(const std::string& in, int inFormat, const std::string& out,
                             int outFormat) {
    return "IN_FILE=" + in + "\nIN_FORMAT=" + std::to_string(inFormat) + "\nOUT_FILE=" + out +
           "\nOUT_FORMAT=" + std::to_string(outFormat) + "\n";
  }
  std::string Shown() const {
    std::string all;
    for (const std::string& box : boxes) all += box + "\n";
    return all;
  }
  platform::test::TempDir windows;
  platform::test::TempDir work;
  std::string program = work / "qeltrans";
  std::string paramPath = work / "req.par";
  std::string paperList = work / "paper.ppf";
  std::string letter = work / "letter.txt";
  std::vector<std::string> boxes;
};

TEST_F(RunConversionTest, TaggedTextThroughADocumentAndBackKeepsEveryField) {
  const std::string document = work / "letter.qel";
  ASSERT_EQ(Run(Request(letter, 1, document, 0) + "USE_PAPER=" + paperList + "\n"), kConversionDone)
      << Shown();
  QELFileData made;
  ASSERT_TRUE(made.Load(document.c_str(), false)) << Big5(GetErrorText()).bytes;
  EXPECT_EQ(Big5(made.GetReceiverField()), Big5("受文者"));  // no converter option set here

  const std::string back = work / "back.txt";
  ASSERT_EQ(Run(Request(document, 0, back, 1) + "USE_PAPER=" + paperList + "\n"), kConversionDone)
      << Shown();
  const std::string text = ReadWholeFile(back);
  for (const char* field :
       {"＠公文文別\r\n函\r\n", "＠主旨\r\n請查照。\r\n", "＠說明\r\n一、依據。\r\n"})
    EXPECT_NE(text.find(field), std::string::npos) << Big5(text).bytes;
  EXPECT_TRUE(boxes.empty()) << Shown();
  if (platform::test::OnPath("iconv")) {
    EXPECT_EQ(platform::test::RunToolTo({"iconv", "-f", "CP950", "-t", "UTF-8", back},
                                        work / "iconv.out"),
              0);
  }
}

TEST_F(RunConversionTest, TheDocumentRoadAppliesTheRequestsPartsInTurn) {
  ASSERT_TRUE(WriteWholeFile(work / "ini.txt", "＠說明\r\n二、辦法。\r\n"));
  QELFileData earlier;  // the document that a preloading request reads first
  ASSERT_TRUE(earlier.SetFieldText("說明", "先前的說明"));
  ASSERT_TRUE(earlier.Save((work / "in.qel").c_str(), false, false, false, true));
  ASSERT_TRUE(WriteWholeFile(work / "in.txt", "＠主旨\r\n請核示。\r\n"));
  // A subject of 512 KB in one paragraph: its layout flows through a page per cell-full, and
  // must not walk back over the paragraph for each one.
  std::string subject;
  while (subject.size() < 512 * 1024) subject += "本案依規定辦理，";
  subject += "請查照。";
  ASSERT_TRUE(
      WriteWholeFile(work / "long.txt", "＠公文文別\r\n函\r\n＠主旨\r\n" + subject + "\r\n"));
  struct Case {
    const char* name;
    std::string lines;
    std::vector<std::string> holds;
    double seconds = 0;  ///< the processor time the conversion may take, when given
  };
  const Case cases[] = {
      {"type name and initial data",
       Request(letter, 1, work / "out.txt", 1) + "DOC_NAME=書函\nINI_DATA=" + (work / "ini.txt"),
       {"＠公文文別\r\n書函\r\n", "＠主旨\r\n請查照。\r\n", "＠說明\r\n二、辦法。\r\n"}},
      {"preloaded document",
       Request(work / "in.txt", 1, work / "out.txt", 1) + "PRELOAD=1",
       {"＠主旨\r\n請核示。\r\n", "＠說明\r\n先前的說明\r\n"}},
      // Without a recipient list, type 12 is the XML exchange file of the shipped field map.
      {"XML exchange file",
       Request(letter, 1, work / "out.di", 12),
       {"<!DOCTYPE 函 SYSTEM \"91_2.dtd\">\r\n<函>", "請查照。"}},
      {"a long subject as an XML exchange file",
       Request(work / "long.txt", 1, work / "out.di", 12),
       {"<主旨>", "辦理，請查照。"},
       20},
      // The XML file the case before wrote, its subject one text field.
      {"a long subject read from the XML exchange file",
       Request(work / "out.di", 12, work / "out.txt", 1),
       {"＠主旨\r\n本案依規定辦理，", "辦理，請查照。\r\n"},
       20},
  };
  // The program's directory is the system directory when the field map lies there.
  program = std::string(ZV_BIN_DIR) + "/qeltrans";
  for (const Case& c : cases) {
    const double start = platform::test::ProcessorSeconds();
    const ConversionExit code = Run(c.lines + "\nUSE_PAPER=" + paperList + "\n");
    const double seconds = platform::test::ProcessorSeconds() - start;
    EXPECT_EQ(code, kConversionDone) << c.name << ": " << Shown();
    if (c.seconds > 0) {
      EXPECT_LT(seconds, c.seconds) << c.name;
    }
    const std::string out =
        c.lines.find("OUT_FILE=" + (work / "out.di")) != std::string::npos ? "out.di" : "out.txt";
    const std::string written = ReadWholeFile(work / out);
    for (const std::string& text : c.holds)
      EXPECT_NE(written.find(text), std::string::npos) << c.name << ": " << Big5(written).bytes;
  }
  EXPECT_EQ(CurrentRun().info.SystemPath, ZV_BIN_DIR);
}

TEST_F(RunConversionTest, TheConvertersOwnWritersAreCalledForTheirFormats) {
  program = std::string(ZV_BIN_DIR) + "/qeltrans";
  const std::string paper = "USE_PAPER=" + paperList + "\n";

  // Type 12 with a recipient list is the exchange package; a list that is missing fails.
  ASSERT_TRUE(WriteWholeFile(work / "list.tab", "行文單位正本\r\nA123456789 某機關\r\n"));
  EXPECT_EQ(Run(Request(letter, 1, work / "pack.di", 12) + paper +
                "TXT_XML_TAB=" + (work / "list.tab") + "\n"),
            kConversionDone)
      << Shown();
  for (const char* name : {"pack-bu.di", "pack-b.di", "pack.lst"})
    EXPECT_TRUE(platform::test::NativeExists(work / name)) << name;
  EXPECT_EQ(Run(Request(letter, 1, work / "none.di", 12) + paper +
                "TXT_XML_TAB=" + (work / "none.tab") + "\n"),
            kConversionFailed);
  EXPECT_EQ(boxes.size(), 1u) << Shown();
  for (const char* name : {"none.di", "none-b.di", "none-bu.di", "none.lst"})
    EXPECT_FALSE(platform::test::NativeExists(work / name)) << name;

  // Type 5 is the document-number file, not the plain text it is elsewhere.
  EXPECT_EQ(Run(Request(letter, 1, work / "no.txt", 5) + paper), kConversionDone) << Shown();
  EXPECT_NE(ReadWholeFile(work / "no.txt").find("主旨：\r\n請查照。\r\n"), std::string::npos)
      << Big5(ReadWholeFile(work / "no.txt")).bytes;

  // The exchange text: the flag file is gone when the run ends, whether it ends well or not.
  EXPECT_EQ(Run(Request(letter, 1, work / "tca.txt", 13) + paper), kConversionDone) << Shown();
  EXPECT_NE(ReadWholeFile(work / "tca.txt").find("請查照。"), std::string::npos);
  EXPECT_FALSE(platform::test::NativeExists(work / "trans.ini"));
  EXPECT_EQ(Run(Request(work / "none.txt", 1, work / "tca.txt", 13)), kConversionFailed);
  EXPECT_FALSE(platform::test::NativeExists(work / "trans.ini"));
  EXPECT_FALSE(platform::test::NativeExists(work / "tca.txt"));
}

TEST_F(RunConversionTest, AnExchangeFileKeepsItsContactTextWholeInTheConverter) {
  program = std::string(ZV_BIN_DIR) + "/qeltrans";
  SaveFieldForm(work / "contact.qrn", "用紙", {"公文文別", "主旨", "聯絡方式", "傳真"});
  ASSERT_TRUE(WriteWholeFile(
      paperList, "用紙目錄：" + work.path() + "\r\n檔名型態：英文\r\n首頁用紙：contact.qrn\r\n"));
  ASSERT_TRUE(
      WriteWholeFile(letter, "＠公文文別\r\n函\r\n＠主旨\r\n請查照。\r\n＠傳真\r\n02-1234\r\n"));
  // Without a field of that name the contact fields go into the contact element.
  ASSERT_EQ(Run(Request(letter, 1, work / "letter.di", 12)), kConversionDone) << Shown();
  const std::string paper = "USE_PAPER=" + paperList + "\n";

  // The document program puts each piece of the contact text into the field it names.
  ASSERT_EQ(Run(Request(work / "letter.di", 12, work / "split.txt", 1) + paper), kConversionDone)
      << Shown();
  EXPECT_NE(ReadWholeFile(work / "split.txt").find("＠傳真\r\n02-1234\r\n"), std::string::npos)
      << Big5(ReadWholeFile(work / "split.txt")).bytes;

  ASSERT_TRUE(InitConverterEnvironment());
  CaptureBoxes();
  ASSERT_EQ(Run(Request(work / "letter.di", 12, work / "whole.txt", 1) + paper), kConversionDone)
      << Shown();
  // The converter keeps the contact text whole, in the field mapped for the element.
  const std::string whole = ReadWholeFile(work / "whole.txt");
  const std::size_t contact = whole.find("＠聯絡方式\r\n");
  const std::size_t text = whole.find("傳真：02-1234\r\n");
  ASSERT_NE(text, std::string::npos) << Big5(whole).bytes;
  EXPECT_LT(contact, text) << Big5(whole).bytes;
  EXPECT_EQ(whole.find("＠傳真\r\n02-1234"), std::string::npos) << Big5(whole).bytes;
}

TEST_F(RunConversionTest, FormsConvertByTheirOwnRoad) {
  const std::string in = work / "paper.qrn";
  EXPECT_EQ(Run(Request(in, 100, work / "copy.qrn", 100)), kConversionDone) << Shown();
  QRNFileData again;
  ASSERT_TRUE(again.Load((work / "copy.qrn").c_str())) << Big5(GetErrorText()).bytes;
  EXPECT_EQ(Big5(again.GetName()), Big5("用紙"));

  // The frame list names the input file as the form's path.
  EXPECT_EQ(Run(Request(in, 100, work / "form.lst", 101)), kConversionDone) << Shown();
  EXPECT_EQ(Big5(ReadWholeFile(work / "form.lst").substr(0, 34)),
            Big5("FILENAME=paper.qrn\r\nDOCNAME=用紙\r\n"));
}

TEST_F(RunConversionTest, AFailedConversionEndsWithOneLeavingNoOutput) {
  struct Case {
    const char* name;
    std::string lines;
  };
  const Case cases[] = {
      {"missing document", Request(work / "none.txt", 1, work / "out.txt", 1)},
      {"document of no type", Request(letter, 11, work / "out.txt", 1)},
      {"document to no type", Request(letter, 1, work / "out.txt", 9)},
      {"missing initial data",
       Request(letter, 1, work / "out.txt", 1) + "INI_DATA=" + (work / "none.ini") + "\n"},
      {"missing form", Request(work / "none.qrn", 100, work / "out.txt", 100)},
      {"form to a document type", Request(work / "paper.qrn", 100, work / "out.txt", 0)},
  };
  for (const Case& c : cases) {
    // An output of an earlier run is gone as well: the caller reads none as a failure.
    ASSERT_TRUE(WriteWholeFile(work / "out.txt", "earlier output"));
    EXPECT_EQ(Run(c.lines), kConversionFailed) << c.name;
    EXPECT_EQ(boxes.size(), 1u) << c.name << ": " << Shown();
    EXPECT_FALSE(platform::test::NativeExists(work / "out.txt")) << c.name;
  }
}

TEST_F(RunConversionTest, ARefusedRequestTouchesNothing) {
  const std::string in = work / "in.txt";
  ASSERT_TRUE(WriteWholeFile(in, kTwoPartLetter));
  ASSERT_TRUE(platform::test::MakeHardLink(in, work / "link.txt"));
  ASSERT_TRUE(WriteWholeFile(work / "in.qel", "preloaded document"));
  struct Case {
    const char* name;
    std::string lines;
    const char* message;
  };
  const std::string same = "輸入檔與輸出檔不可為同一個檔案";
  const Case cases[] = {
      {"no input", "OUT_FILE=" + in + "\n", "未指明輸入檔名"},
      {"no output", "IN_FILE=" + in + "\n", "未指明輸出檔名"},
      {"the input itself", Request(in, 1, in, 0), same.c_str()},
      {"the input by another path", Request(in, 1, work.path() + "/./in.txt", 13), same.c_str()},
      {"a link to the input", Request(in, 1, work / "link.txt", 1), same.c_str()},
      {"the preloaded document", Request(in, 1, work / "in.qel", 0) + "PRELOAD=1\n", same.c_str()},
      {"the paper list", Request(in, 1, paperList, 1) + "USE_PAPER=" + paperList + "\n",
       same.c_str()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.lines), kRequestRefused) << c.name;
    EXPECT_EQ(boxes, std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(ReadWholeFile(in), kTwoPartLetter) << c.name;
    EXPECT_EQ(ReadWholeFile(work / "in.qel"), "preloaded document") << c.name;
    EXPECT_FALSE(platform::test::NativeExists(work / "trans.ini")) << c.name;
  }
}

TEST_F(RunConversionTest, AReadOnlyOutputIsReplaced) {
  const std::string out = work / "out.txt";
  ASSERT_TRUE(WriteWholeFile(out, "earlier output"));
  ASSERT_TRUE(platform::test::SetMode(out, 0444));
  EXPECT_EQ(Run(Request(letter, 1, out, 1) + "USE_PAPER=" + paperList + "\n"), kConversionDone)
      << Shown();
  EXPECT_NE(ReadWholeFile(out).find("請查照。"), std::string::npos);
}

TEST_F(RunConversionTest, TheSystemDirectoryIsTheProgramsOrTheOneTheSettingsRecord) {
  const std::string settings = windows / "zavon.ini";
  struct Case {
    const char* name;
    std::string ini;
    bool markFile;  // the field map beside the program
    std::string expected;
  };
  const Case cases[] = {
      {"the program's directory",
       "[ZVQEL]\r\nSystemPath 7.000=/versioned\r\nLastSystemPath=/last\r\n", true, work.path()},
      {"the converter's version",
       "[ZVQEL]\r\nSystemPath 7.000=/versioned\r\nLastSystemPath=/last\r\n", false, "/versioned"},
      {"the last one used", "[ZVQEL]\r\nSystemPath 7.501=/other\r\nLastSystemPath=/last\r\n", false,
       "/last"},
      {"none", "[ZVQEL]\r\nSystemPath=/unversioned\r\n", false, ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteWholeFile(settings, c.ini));
    ResetSettingsCache();
    if (c.markFile) {
      ASSERT_TRUE(WriteWholeFile(work / "dtddi.nam", ""));
    } else {
      static_cast<void>(platform::DeleteFile(work / "dtddi.nam"));
    }
    ReplaceCurrentRun(nullptr);
    EXPECT_EQ(Run("OUT_FILE=x\n"), kRequestRefused) << c.name;
    EXPECT_EQ(CurrentRun().info.SystemPath, c.expected) << c.name;
  }
}

}  // namespace

// Reading and writing a document by file type: every type through both directions, the
// word-processor road through a stand-in converter, and the checks of the XML exchange form.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/DocumentBuilder.h"
#include "docfile/tests/TemplateBuilder.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "shell/DocumentFileDispatch.h"
#include "shell/QrnFileDispatch.h"
#include "shell/RunContext.h"
#include "shell/tests/WordConverterStandIn.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/Xmllint.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// The fields of the tagged text.
const std::string kFields = "＠公文文別\r\n函\r\n＠主旨\r\n請查照。\r\n";

class DocumentFileDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The check of multi-line layout names the first such field in a box.
    platform::SetMessageBoxHook([](std::string_view, std::string_view, unsigned) { return 1; });
    SetTempDirectory(temp.path().c_str());
    static_cast<void>(DocCatalogue::Load(nullptr, 0));  // the built-in catalogue
    ClearError();
    CurrentRun().info.SystemPath = system.path();
    // The field maps of the Notes text and of the exchange files, the letter's DTD, and the
    // organisation codes of the fixed-record exchange file.
    ASSERT_TRUE(WriteWholeFile(system / "notes.nam", "主旨 [SUBJECT]\r\n"));
    for (const char* name : {"tca.nam", "dtddi.nam", "91_2.dtd", "ZVSGML3.DTD"}) {
      ASSERT_TRUE(CopyFileTo((std::string(ZV_SOURCE_DIR "/data/") + name).c_str(),
                             (system / name).c_str()));
    }
    for (const char* name : {"porgan.db", "porgan.idx"}) {
      ASSERT_TRUE(
          CopyFileTo((std::string(ZV_BIN_DIR "/") + name).c_str(), (system / name).c_str()));
    }
    SaveFieldForm(work / "paper.qrn", "用紙", {"公文文別", "主旨", "本文"});
    ASSERT_TRUE(WriteWholeFile(textPath, Tagged(kFields)));
  }
  // A tagged text of the fields after a paper header naming the paper with their cells.
  std::string Tagged(const std::string& fields) {
    return "＠\r\n檔名型態：英文\r\n用紙目錄：" + work.path() + "\r\n首頁用紙：paper.qrn\r\n" +
           fields;
  }
  std::string Field(QELFileData& doc, const char* name) {
    char text[256];
    doc.GetFixedText(name, text, sizeof text);
    return text;
  }
  // A document read from the tagged text, its fields on the paper.
  void Read(QELFileData& doc) {
    ASSERT_TRUE(ImportDocumentFile(doc, nullptr, DOC_FILE_TEXT, textPath.c_str(), false, false))
        << Big5(GetErrorText()).bytes;
    doc.SetSystemPath(system.path().c_str());
    ASSERT_TRUE(doc.LoadPapers(nullptr, "", "")) << Big5(GetErrorText()).bytes;
  }

  platform::test::TempDir temp;
  platform::test::TempDir system;
  platform::test::TempDir work;
  std::string textPath = work / "doc.txt";
};

TEST_F(DocumentFileDispatchTest, EveryTypeThroughTheImport) {
  struct Case {
    int type;
    const char* refusal;  // null: reads the two fields; "": the reader's own error
  };
  // The document file, the template and the exchange files read back what the export wrote
  // (below); the word-processor document has tests of its own.
  const Case cases[] = {
      {DOC_FILE_TEXT, nullptr},
      {DOC_FILE_PLAIN_TEXT, nullptr},
      {DOC_FILE_FIELD_TEXT, nullptr},
      {DOC_FILE_OTHER_SGML, "尚未支援凌群SGML交換檔"},
      {DOC_FILE_DOS, ""},  // no DOS-version document
      {11, kBadFileTypeText},
      {DOC_FILE_XML, ""},  // a tagged text is no XML exchange file
      {DOC_FILE_FORM, kBadFileTypeText},
      {DOC_FILE_FRAME_LIST, kBadFileTypeText},
      {-4, kBadFileTypeText},
      {14, kBadFileTypeText},
  };
  for (const Case& c : cases) {
    ClearError();
    QELFileData doc;
    const bool read = ImportDocumentFile(doc, nullptr, c.type, textPath.c_str(), false, false);
    EXPECT_EQ(read, c.refusal == nullptr) << c.type;
    if (c.refusal == nullptr) {
      EXPECT_FALSE(HasError()) << c.type << Big5(GetErrorText()).bytes;
      EXPECT_EQ(Big5(Field(doc, "主旨")), Big5("請查照。")) << c.type;
      EXPECT_EQ(Big5(Field(doc, "公文文別")), Big5("函")) << c.type;
    } else {
      EXPECT_TRUE(HasError()) << c.type;
      if (*c.refusal != '\0') {
        EXPECT_EQ(Big5(GetErrorText()), Big5(c.refusal)) << c.type;
      }
      EXPECT_EQ(Field(doc, "主旨"), "") << c.type;
    }
    // The mark for the template merge never outlives the import.
    EXPECT_FALSE(doc.IsForceTemplateFields()) << c.type;
  }
}

TEST_F(DocumentFileDispatchTest, AnImportThatReadsNothingSaysSo) {
  // Each reader fails in its own way; none leaves the slot empty.
  ASSERT_TRUE(WriteWholeFile(work / "empty.txt", "\r\n\r\n"));
  for (const std::string& path : {work / "empty.txt", work / "missing.txt"}) {
    for (int type : {DOC_FILE_TEXT, DOC_FILE_PLAIN_TEXT}) {
      ClearError();
      QELFileData doc;
      EXPECT_FALSE(ImportDocumentFile(doc, nullptr, type, path.c_str(), false, false)) << path;
      EXPECT_TRUE(HasError()) << path << " " << type;
    }
  }
}

TEST_F(DocumentFileDispatchTest, EveryTypeThroughTheExport) {
  struct Case {
    int type;
    const char* holds;  // a text the written file holds; null: refused
  };
  const Case cases[] = {
      {DOC_FILE_QEL, "ZAVON"},
      {DOC_FILE_TEXT, "＠主旨\r\n請查照。"},
      {DOC_FILE_EDI, "OD01"},
      {DOC_FILE_OFM, "|#AJ02\r\n"},
      {DOC_FILE_SGML, "請查照。"},
      {DOC_FILE_PLAIN_TEXT, "請查照。"},
      {DOC_FILE_FIELD_TEXT, "請查照。"},
      {DOC_FILE_TAGGED_SGML, "<主旨>"},
      {DOC_FILE_DOS, nullptr},
      {DOC_FILE_TEMPLATE, "ZAVON"},
      {11, nullptr},
      {DOC_FILE_XML, "<?xml"},
      {DOC_FILE_WORD, "請查照。"},
      {DOC_FILE_FORM, nullptr},
      {DOC_FILE_FRAME_LIST, "FILENAME=甲.qel\r\n"},
      {-1, nullptr},
  };
  QELFileData doc;
  Read(doc);
  // The exchange files are refused a letter without a receiver.
  ASSERT_TRUE(doc.SetFieldText("受文者", "甲機關"));
  for (const Case& c : cases) {
    ClearError();
    const std::string out = work / ("out" + std::to_string(c.type));
    const bool written = ExportDocumentFile(doc, c.type, out.c_str(), false, "C:\\公文\\甲.qel");
    const bool writes = c.holds != nullptr;
    EXPECT_EQ(written, writes) << c.type << Big5(GetErrorText()).bytes;
    if (writes) {
      EXPECT_FALSE(HasError()) << c.type;
      EXPECT_NE(ReadWholeFile(out).find(c.holds), std::string::npos)
          << c.type << Big5(ReadWholeFile(out)).bytes;
    } else {
      EXPECT_EQ(Big5(GetErrorText()), Big5(kBadFileTypeText)) << c.type;
      EXPECT_EQ(ReadWholeFile(out), "<missing>") << c.type;
    }
  }
  // The document text reads back as the document it was written from.
  QELFileData again;
  ASSERT_TRUE(
      ImportDocumentFile(again, nullptr, DOC_FILE_TEXT, (work / "out1").c_str(), false, false));
  EXPECT_EQ(Big5(Field(again, "主旨")), Big5("請查照。"));
}

TEST_F(DocumentFileDispatchTest, TypesReadBackWhatTheyWrote) {
  QELFileData doc;
  Read(doc);
  // A letter keeps its subject in the body, where the fixed-record file takes it from.
  ASSERT_TRUE(doc.SetFieldText("本文", "請查照。"));
  ASSERT_TRUE(doc.SetFieldText("受文者", "甲機關"));
  const std::set<int> types = {DOC_FILE_QEL,  DOC_FILE_TEXT,        DOC_FILE_EDI,     DOC_FILE_OFM,
                               DOC_FILE_SGML, DOC_FILE_TAGGED_SGML, DOC_FILE_TEMPLATE};
  for (int type : types) {
    ClearError();
    // The letter's SGML form has no element for the body, and refuses a letter holding one.
    ASSERT_TRUE(doc.ReplaceText("本文", type == DOC_FILE_SGML ? "" : "請查照。"));
    const std::string file = work / ("file" + std::to_string(type));
    ASSERT_TRUE(ExportDocumentFile(doc, type, file.c_str(), false, nullptr))
        << type << Big5(GetErrorText()).bytes;
    QELFileData again;
    again.SetSystemPath(system.path().c_str());
    EXPECT_TRUE(ImportDocumentFile(again, nullptr, type, file.c_str(), false, false))
        << type << Big5(GetErrorText()).bytes;
    EXPECT_FALSE(HasError()) << type << Big5(GetErrorText()).bytes;
    // The SGML form of a letter carries its subject field, the others the body.
    if (type == DOC_FILE_SGML) {
      EXPECT_EQ(Big5(Field(again, "主旨")), Big5("請查照。"));
    } else {
      EXPECT_EQ(Big5(Field(again, "本文")), Big5("請查照。")) << type;
    }
    EXPECT_FALSE(again.IsForceTemplateFields()) << type;
  }
  // Save writes over a file of its own type in these types alone, and in the XML form, which
  // reads back in its own test below.
  for (int type = -8; type <= DOC_FILE_FRAME_LIST; ++type) {
    const std::string file = work / ("file" + std::to_string(type));
    EXPECT_EQ(WritesBackWhole(type, file.c_str()), types.contains(type) || type == DOC_FILE_XML)
        << type;
  }
}

// Type 1 writes tagged text alone: a file its import reads as Notes text, or as an
// exchange-failure list (by the extension, whatever it holds), is not written back as it.
TEST_F(DocumentFileDispatchTest, OnlyATaggedTextIsWrittenBackAsTaggedText) {
  const struct {
    const char* file;
    const char* text;  ///< null: no such file
    bool whole;
  } cases[] = {
      {"tagged.txt", "\r\n＠主旨\r\n請查照。\r\n", true},
      {"half-width.txt", "@主旨\r\n請查照。\r\n", true},
      {"notes.txt", "SUBJECT:  請查照。\r\n", false},
      {"list.ODM", "＠主旨\r\n請查照。\r\n", false},
      {"missing.txt", nullptr, false},
  };
  for (const auto& c : cases) {
    const std::string path = work / c.file;
    if (c.text != nullptr) {
      ASSERT_TRUE(WriteWholeFile(path, c.text));
    }
    ClearError();
    EXPECT_EQ(WritesBackWhole(DOC_FILE_TEXT, path.c_str()), c.whole) << c.file;
    EXPECT_FALSE(HasError()) << c.file;
  }
}

TEST_F(DocumentFileDispatchTest, TheXmlFormRefusesTypesWithoutOneAndMultiLineLayout) {
  struct Case {
    const char* type;
    const char* body;
    const char* refusal;
  };
  const Case cases[] = {
      {"稿", "說明", kNoXmlKindText},            // an XML kind of 10 and more
      {"未列入的文別", "說明", kNoXmlKindText},  // no XML kind at all
      {"函", "說明~MS一二~ME", kMultiLineXmlText},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteWholeFile(textPath, Tagged(std::string("＠公文文別\r\n") + c.type +
                                                "\r\n＠本文\r\n" + c.body + "\r\n")));
    QELFileData doc;
    Read(doc);
    ClearError();
    const std::string out = work / "out.di";
    EXPECT_FALSE(ExportDocumentFile(doc, DOC_FILE_XML, out.c_str(), false, nullptr)) << c.type;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.refusal)) << Big5(c.type).bytes;
    EXPECT_EQ(ReadWholeFile(out), "<missing>");
  }
}

TEST_F(DocumentFileDispatchTest, ALetterBecomesAnXmlExchangeFile) {
  // A letter with every part its document type requires, on a paper with their cells.
  const std::vector<const char*> parts = {"公文文別", "發文機關", "受文者",
                                          "發文日期", "發文字號", "主旨"};
  SaveFieldForm(work / "paper.qrn", "用紙", parts);
  ASSERT_TRUE(WriteWholeFile(
      textPath,
      Tagged("＠公文文別\r\n函\r\n＠發文機關\r\n臺北市政府\r\n＠受文者\r\n甲機關\r\n"
             "＠發文日期\r\n中華民國115年3月5日\r\n＠發文字號\r\n府授文字第1150012345號\r\n"
             "＠主旨\r\n請查照。\r\n")));
  QELFileData doc;
  Read(doc);
  const std::string out = work / "letter.di";
  ASSERT_TRUE(ExportDocumentFile(doc, DOC_FILE_XML, out.c_str(), false, nullptr))
      << Big5(GetErrorText()).bytes;
  EXPECT_NE(ReadWholeFile(out).find("<!DOCTYPE 函 SYSTEM \"91_2.dtd\">"), std::string::npos)
      << Big5(ReadWholeFile(out)).bytes;
  EXPECT_NE(ReadWholeFile(work / "letter.lst"), "<missing>");  // the recipient list beside it
  if (!platform::test::XmllintInstalled()) GTEST_SKIP() << "xmllint is not installed";
  const platform::test::ToolRun run = platform::test::RunXmllint(
      {"--noout", "--valid"}, platform::NativePath(out), std::string(ZV_SOURCE_DIR) + "/data");
  EXPECT_EQ(run.status, 0) << run.err;

  // And reads back by the same file type.
  QELFileData back;
  back.SetSystemPath(system.path().c_str());
  ASSERT_TRUE(ImportDocumentFile(back, nullptr, DOC_FILE_XML, out.c_str(), false, false))
      << Big5(GetErrorText()).bytes;
  EXPECT_EQ(Big5(FieldText(back, "受文者")), Big5("甲機關"));
  EXPECT_EQ(Big5(FieldText(back, "主旨")), Big5("請查照。"));
  EXPECT_EQ(Big5(FieldText(back, "發文機關")), Big5("臺北市政府"));
}

class WordImportTest : public DocumentFileDispatchTest {
 protected:
  void SetUp() override {
    DocumentFileDispatchTest::SetUp();
    // The converter's text opens with a paper header naming a template that exists nowhere:
    // the import skips it.
    converter = InstallWordConverter(programDir.path(),
                                     "＠\r\n公文用紙：不存在的樣板\r\n＠主旨\r\n請核示。\r\n");
    ASSERT_TRUE(WriteWholeFile(docPath, "word document"));
    ASSERT_TRUE(WriteWholeFile(work / "甲 乙.txt", "the user's own text"));
  }
  bool Import(QELFileData& doc) {
    return ImportDocumentFile(doc, programDir.path().c_str(), DOC_FILE_WORD, docPath.c_str(), false,
                              false);
  }

  // The converter's text files left in the temporary directory.
  int ConverterTexts() {
    int count = 0;
    for (const std::string& name : temp.List()) count += name.starts_with("word") ? 1 : 0;
    return count;
  }

  platform::test::TempDir programDir;
  std::string converter;
  std::string docPath = work / "甲 乙.doc";
};

TEST_F(WordImportTest, ADocumentBecomesAReplyDocumentOfTheConvertedText) {
  QELFileData doc;
  ASSERT_TRUE(Import(doc)) << Big5(GetErrorText()).bytes;
  EXPECT_FALSE(HasError()) << Big5(GetErrorText()).bytes;
  EXPECT_EQ(Big5(Field(doc, "主旨")), Big5("請核示。"));
  EXPECT_EQ(doc.GetKind(), 1);
  EXPECT_FALSE(doc.IsForceTemplateFields());
  // The text beside the document is the user's and stays; the converter's is gone.
  EXPECT_EQ(ReadWholeFile(work / "甲 乙.txt"), "the user's own text");
  EXPECT_EQ(ConverterTexts(), 0);
}

TEST_F(WordImportTest, AFailedConversionPostsItsErrorAndLeavesTheDocument) {
  struct Case {
    const char* name;
    int error;
  };
  for (const Case& c :
       {Case{"converter missing", ERR_FILE_NOT_FOUND}, Case{"converter fails", ERR_EXECUTE}}) {
    if (c.error == ERR_FILE_NOT_FOUND) {
      ASSERT_TRUE(platform::DeleteFile(converter));
    } else {
      converter = InstallWordConverter(programDir.path(), "＠主旨\r\n請核示。\r\n");
      ASSERT_TRUE(WriteWholeFile(programDir / "exit.txt", "2"));
    }
    ClearError();
    QELFileData doc;
    EXPECT_FALSE(Import(doc)) << c.name;
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(c.error, converter.c_str()))) << c.name;
    EXPECT_EQ(doc.GetKind(), 0) << c.name;
    EXPECT_EQ(Field(doc, "主旨"), "") << c.name;
    EXPECT_FALSE(doc.IsForceTemplateFields()) << c.name;
    EXPECT_EQ(ConverterTexts(), 0) << c.name;
  }
}

}  // namespace

// The SGML exchange file written and read back: each text as the field held it, however its
// lines were wrapped, and the document's kind from the root the file names; a file wrapped
// otherwise keeps every line end it has.
#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/TemplateBuilder.h"
#include "exchange/SgmlDocument.h"
#include "exchange/tests/FileFixtureSupport.h"
#include "testsupport/TempDir.h"

namespace {

// These tests put an SGML file into a temporary directory, by ExportSGML or by hand, read it into
// a new QELFileData and compare the field texts. Import is the shared way in: it gives the
// document its system directory before calling ImportSGML. The export tests need the catalogue
// loaded first, because DocCatalogue::FindType supplies the type they set before any text. Repeat
// builds the long texts that reach the wrapping limits.
std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

class SgmlRoundTripTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test looks up a type in a
  // catalogue that did not load.
  void SetUp() override { ASSERT_TRUE(DocCatalogue::Load("", 0)); }

  // A new document of the system directory, `path` read into it.
  bool Import(QELFileData& back, const std::string& path) {
    back.SetSystemPath(data.c_str());
    // Drops any earlier error, so the text printed on failure belongs to this import.
    ClearError();
    return ImportSGML(back, path.c_str());
  }

  const std::string data = std::string(ZV_SOURCE_DIR) + "/data";
  platform::test::TempDir dir;
};

TEST_F(SgmlRoundTripTest, TextsComeBackAsTheFieldHeldThem) {
  struct Case {
    const char* what;
    std::string text;
  };
  // The character 字 takes two bytes here, so 35 of them make 70 bytes, 35 and an "a" make 71, and
  // 36 make 72. Where a text's own line end falls next to a wrap, the reader has to drop the one
  // and keep the other.
  const Case cases[] = {
      {"short", "開會"},
      {"70 bytes: no wrap", Repeat("字", 35)},
      {"71 bytes: a wrap after the last character", Repeat("字", 35) + "a"},
      {"200 characters: lines of 72 bytes", Repeat("字", 200)},
      {"a line end takes the count past 70", Repeat("字", 35) + "\n乙"},
      {"a line end where the count passed 70", Repeat("字", 36) + "\n乙"},
      {"a final line end", "請查照。\n"},
      {"two final line ends after a wrap", Repeat("字", 36) + "\n\n"},
      {"the sample's description",
       "說明：\n一、依本府一一五年度教育施政計畫辦理。\n二、活動期間自四月一日起至六月三十日止。"
       "\n三、請各校指派聯絡人一人，並於三月二十日前回復。"},
      {"single bytes and a full-width blank", "Room 3　" + Repeat("ab", 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QELFileData doc;
    doc.SetSystemPath(data.c_str());
    ASSERT_TRUE(doc.SetDocType(DocCatalogue::FindType("函")));
    ASSERT_TRUE(doc.SetText("說明", c.text.c_str()));
    const std::string path = dir / "trip.di";
    ASSERT_TRUE(ExportSGML(doc, path.c_str())) << GetErrorText();
    // A second document takes the file, so the text compared has come through the file and not
    // from doc.
    QELFileData back;
    ASSERT_TRUE(Import(back, path)) << GetErrorText();
    EXPECT_EQ(FieldText(back, "說明"), c.text);
  }
}

TEST_F(SgmlRoundTripTest, AFileWrappedOtherwiseKeepsItsLineEnds) {
  struct Case {
    const char* what;
    std::string element;  // the text after "<說明>"
    std::string text;     // the field afterwards
  };
  // The first line is 40 × 2 = 80 bytes, past the 70 of the cases above, yet its line end belongs
  // to the text and stays as \n. The last line end before the closing tag is not part of the
  // field.
  const Case cases[] = {
      {"a long line unwrapped", Repeat("字", 40) + "\r\n乙\r\n", Repeat("字", 40) + "\n乙"},
      {"short lines, LF alone", "甲\n乙\n丙\n", "甲\n乙\n丙"},
      {"no line end before the next tag", "甲", "甲"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir / "other.di";
    // 說明 gets no end tag, so in the third case only the root's end tag closes the field.
    WriteFile(path, "<!DOCTYPE 函 ZVSGML3.DTD >\r\n<說明>" + c.element + "</函>");
    QELFileData back;
    ASSERT_TRUE(Import(back, path)) << GetErrorText();
    EXPECT_EQ(FieldText(back, "說明"), c.text);
  }
}

TEST_F(SgmlRoundTripTest, TheKindComesBackFromTheRoot) {
  for (const char* kind : {"函", "公告", "書函", "簡便行文表", "開會通知單", "交辦案件通知單",
                           "交議案件通知單", "催辦案件通知單", "移文單"}) {
    SCOPED_TRACE(kind);
    QELFileData doc;
    doc.SetSystemPath(data.c_str());
    ASSERT_TRUE(doc.SetDocType(DocCatalogue::FindType(kind)));
    ASSERT_TRUE(doc.SetText("發文機關", "示範縣政府"));
    const std::string path = dir / "kind.di";
    ASSERT_TRUE(ExportSGML(doc, path.c_str())) << GetErrorText();
    QELFileData back;
    ASSERT_TRUE(Import(back, path)) << GetErrorText();
    // Nothing sets a type on the new document before the import. A default could match one of the
    // nine kinds at most, so the loop as a whole shows that the root decides.
    EXPECT_EQ(FieldText(back, "公文文別"), kind);
    EXPECT_EQ(FieldText(back, "發文機關"), "示範縣政府");
  }
}

TEST_F(SgmlRoundTripTest, AnElementTheDtdLacksKeepsItsText) {
  const std::string path = dir / "more.di";
  // Neither element has an end tag, and 主旨 carries an unquoted attribute that must reach neither
  // the field's name nor its text.
  WriteFile(path, "<!DOCTYPE 函 ZVSGML3.DTD >\r\n<承辦人>科員　李小華\r\n<主旨 a=b>開會\r\n</函>");
  QELFileData back;
  ASSERT_TRUE(Import(back, path)) << GetErrorText();
  EXPECT_EQ(FieldText(back, "承辦人"), "科員　李小華");
  EXPECT_EQ(FieldText(back, "主旨"), "開會");
  EXPECT_EQ(FieldText(back, "公文文別"), "函");
}

}  // namespace

/*
 * Runs WriteIssueNumberFile on documents built in memory and compares the file it leaves, where a
 * filled field becomes a label line followed by its text. The first test takes a whole letter and
 * a failing path, the second the ways 發文字號 is split.
 */
#include "batchconv/IssueNumberFile.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "batchconv/tests/PackageTestSupport.h"
#include "docfile/QELFileData.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "testsupport/Big5Print.h"

namespace {

TEST(IssueNumberFileTest, FieldsInOrderWithTheNumberSplit) {
  ClearError();
  platform::test::TempDir out;
  QELFileData doc;
  // The empty 說明 and 備註 must leave no label behind, and the bare line feed inside 附件 must come out
  // as CR LF.
  SetFields(doc, {{"公文文別", "函"},
                  {"說明", ""},
                  {"發文字號", "府授文字第1150012345號"},
                  {"附件", "一、表\n二、圖"},
                  {"備註", ""}});
  const std::string path = out / "number.txt";
  ASSERT_TRUE(WriteWholeFile(path, "an older and longer file that is replaced whole\r\n"));
  ASSERT_TRUE(WriteIssueNumberFile(path.c_str(), doc)) << Big5(GetErrorText()).bytes;
  EXPECT_EQ(Big5(ReadWholeFile(path)), Big5("公文文別：\r\n函\r\n"
                                            "發文字：\r\n府授文\r\n"
                                            "發文號：\r\n1150012345號\r\n"
                                            "附件：\r\n一、表\r\n二、圖\r\n"));
  EXPECT_TRUE(DecodesAsCp950(path));
  // Nothing creates the folder "none", so the write has to fail and record an error.
  EXPECT_FALSE(WriteIssueNumberFile((out / "none/number.txt").c_str(), doc));
  EXPECT_TRUE(HasError());
}

TEST(IssueNumberFileTest, DocumentNumberForms) {
  struct Case {
    const char* number;
    const char* lines;
  };
  // The cut falls at 字第, which is dropped: 府字第 gives 府 and an empty number line. Without that
  // pair, as in 第123號, the whole text goes under 發文號 and no 發文字 label appears.
  const Case cases[] = {
      {"府授文字第1150012345號", "發文字：\r\n府授文\r\n發文號：\r\n1150012345號\r\n"},
      {"字第5號之1", "發文字：\r\n\r\n發文號：\r\n5號之1\r\n"},
      {"第123號", "發文號：\r\n第123號\r\n"},
      {"府授文字", "發文號：\r\n府授文字\r\n"},
      {"府字第", "發文字：\r\n府\r\n發文號：\r\n\r\n"},
  };
  platform::test::TempDir out;
  for (const Case& c : cases) {
    QELFileData doc;
    SetFields(doc, {{"發文字號", c.number}});
    const std::string path = out / "number.txt";
    ASSERT_TRUE(WriteIssueNumberFile(path.c_str(), doc)) << Big5(c.number).bytes;
    EXPECT_EQ(Big5(ReadWholeFile(path)), Big5(c.lines)) << Big5(c.number).bytes;
  }
}

}  // namespace

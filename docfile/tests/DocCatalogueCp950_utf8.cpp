// The built-in catalogue against glibc's iconv, which nobody here wrote: the names, typed
// here as UTF-8 and converted to code page 950 by iconv, are the bytes the lists hold, and
// iconv reads every saved catalogue file back as the same names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StringList.h"
#include "docfile/DocCatalogue.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// The position of a name is its index in the catalogue, so these lists must keep the built-in
// order and not only the same names.
const std::vector<std::string> kNatures = {"一般公文", "訴願案件", "陳情案件", "人民申請",
                                           "專案管制"};
// 34 names, four of them listed twice: those at 8 to 11 come again at 25 and 29 to 31. The repeats
// are part of the list, and leaving one out would shift every type after it.
const std::vector<std::string> kTypes = {"令",
                                         "呈",
                                         "咨",
                                         "函",
                                         "公告",
                                         "書函",
                                         "簡便行文表",
                                         "開會通知單",
                                         "會銜公文會辦單",
                                         "交辦案件通知單",
                                         "交議案件通知單",
                                         "催辦案件通知單",
                                         "移文單",
                                         "分層負責明細表",
                                         "簽",
                                         "稿",
                                         "會銜稿",
                                         "電話記錄",
                                         "簽稿會核單",
                                         "公文紙",
                                         "會銜公文紙",
                                         "機密等級處理意見表",
                                         "機密等級處理建議表",
                                         "機密等級處理通知單",
                                         "其他",
                                         "會銜公文會辦單",
                                         "公文時效統計",
                                         "書本式分類目錄",
                                         "檔案目次表",
                                         "交辦案件通知單",
                                         "交議案件通知單",
                                         "催辦案件通知單",
                                         "機密文書機密等級變換或註銷建議單",
                                         "機密文書機密等級變換或註銷通知單"};
const std::vector<std::string> kXmlKinds = {"令",
                                            "函",
                                            "公告",
                                            "開會通知單",
                                            "簽",
                                            "簽稿會核單",
                                            "會銜公文會辦單",
                                            "公文時效統計",
                                            "公文欄位轉換格式",
                                            "檔案目錄傳輸格式表",
                                            "機關檔案分類表傳輸格式",
                                            "稿",
                                            "其他"};
const std::vector<std::string> kLetterKinds = {"函",
                                               "書函",
                                               "交辦案件通知單",
                                               "交議案件通知單",
                                               "催辦案件通知單",
                                               "移文單",
                                               "機密文書機密等級變換或註銷建議單",
                                               "機密文書機密等級變換或註銷通知單"};

// Ends each name with one LF, as the helpers below do for the held lists. LF is the same byte in
// UTF-8 and code page 950, so one run of iconv converts a whole list and the results can be
// compared as they are.
std::string Lines(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += text + "\n";
  return joined;
}

// What iconv makes of the file; its exit status tells whether it took every byte.
platform::test::ToolRun Iconv(const std::string& from, const std::string& to,
                              const std::string& path) {
  // The converted text goes to standard output, as no output file is named, and comes back in the
  // out member of the run.
  return platform::test::RunToolCapturing({"/usr/bin/iconv", "-f", from, "-t", to, path});
}

std::string ListLines(StringList& list) {
  std::string joined;
  for (std::int32_t i = 0; i < list.GetCount(); ++i) joined += std::string(list.GetAt(i)) + "\n";
  return joined;
}

std::string XmlKindLines() {
  std::string joined;
  for (std::int32_t i = 0; i < DocCatalogue::XmlKindCount(); ++i)
    joined += std::string(DocCatalogue::GetXmlKind(i)) + "\n";
  return joined;
}

std::string LetterKindLines() {
  std::string joined;
  for (std::int32_t i = 0; i < DocCatalogue::LetterKindCount(); ++i)
    joined += std::string(DocCatalogue::GetLetterKind(i)) + "\n";
  return joined;
}

TEST(DocCatalogueCp950Test, BuiltInNamesAreIconvsCodePage950Bytes) {
  if (!platform::test::OnPath("iconv")) GTEST_SKIP() << "no iconv";
  // An empty system path loads the built-in lists whatever files the machine has.
  ASSERT_TRUE(DocCatalogue::Load("", 0));
  platform::test::TempDir dir;
  // The utf8 member is a reference. The papers row binds it to a temporary vector, which lives as
  // long as the array because braces initialise the member directly; a constructor taking the
  // vector would end that.
  const struct {
    const char* what;
    const std::vector<std::string>& utf8;
    std::string held;
  } lists[] = {
      {"natures", kNatures, ListLines(DocCatalogue::GetNatures())},
      {"types", kTypes, ListLines(DocCatalogue::GetTypes())},
      {"xml kinds", kXmlKinds, XmlKindLines()},
      {"letter kinds", kLetterKinds, LetterKindLines()},
      {"papers", std::vector<std::string>(34, "未定義"), ListLines(DocCatalogue::GetLastPapers())},
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(list.what);
    ASSERT_TRUE(WriteWholeFile(dir / "names.txt", Lines(list.utf8)));
    const platform::test::ToolRun run = Iconv("UTF-8", "CP950", dir / "names.txt");
    // The exit status is asserted before the bytes are compared, since iconv's output can stop
    // short where it meets a character it cannot convert.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, list.held);
  }
}

TEST(DocCatalogueCp950Test, IconvReadsEverySavedCatalogueFile) {
  if (!platform::test::OnPath("iconv")) GTEST_SKIP() << "no iconv";
  platform::test::TempDir dir;
  ASSERT_TRUE(DocCatalogue::Load("", 0));
  // Loading from the empty path and saving to the test's directory writes the built-in catalogue
  // out as user 0's file.
  ASSERT_TRUE(DocCatalogue::Save(dir.path().c_str(), 0));
  // The file form is a count line and its natures, then a count line and four lines for each type:
  // the name and the first, continuation and last papers. That makes 1 + 5 + 1 + 34 x 4 = 143
  // lines, each ended by CR LF.
  std::string expected = "5\r\n";
  for (const std::string& nature : kNatures) expected += nature + "\r\n";
  expected += "34\r\n";
  for (const std::string& type : kTypes) expected += type + "\r\n未定義\r\n未定義\r\n未定義\r\n";
  platform::test::ToolRun run = Iconv("CP950", "UTF-8", dir / "data/0/qelpaper.opm");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected);

  // A catalogue with a long name cut on a character boundary still reads whole.
  std::string longName;
  // A saved line holds at most 79 bytes. That is odd, so the cut falls back to 78 bytes, or 39
  // characters; at 79 a lone lead byte B0 would stand before the CR and iconv would end with an
  // error.
  for (int i = 0; i < 45; ++i) longName += "\xB0\xEA";  // 45 Big5 characters, 90 bytes
  ASSERT_TRUE(DocCatalogue::GetFirstPapers().SetAt(3, longName.c_str()));
  ASSERT_TRUE(DocCatalogue::Save(dir.path().c_str(), 0));
  run = Iconv("CP950", "UTF-8", dir / "data/0/qelpaper.opm");
  // Only the status is checked, because the text no longer matches the expected one after the
  // change to paper 3.
  EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace

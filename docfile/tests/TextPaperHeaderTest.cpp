// The paper header lines of a document text file: what each line sets, the page lines in
// their spellings, and where the reader stops.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/Memory.h"
#include "docfile/TextPaperHeader.h"

namespace {

TEST(TextPaperHeaderTest, PageLinesTakeBlanksAndRefuseOtherForms) {
  struct Case {
    const char* line;
    int page;  // 0: the line is ignored
    const char* name;
  };
  const Case cases[] = {
      {"第3頁乙用紙", 3, "乙用紙"},
      {"第 3 頁 甲用紙", 3, "甲用紙"},
      {"第  12\t頁   丙 用紙", 12, "丙 用紙"},
      {"第32767頁甲", 32767, "甲"},
      {"第 3 甲用紙", 0, ""},        // no 頁 after the number
      {"第頁甲", 0, ""},             // no number
      {"第0頁甲", 0, ""},            // pages count from 1
      {"第32768頁甲", 0, ""},        // beyond the stored int16
      {"第99999999999頁甲", 0, ""},  // would overflow
      {"第3頁 ", 0, ""},             // no paper name
      {"第三頁甲", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TextPaperHeader header;
    EXPECT_EQ(header.TakeLine(c.line), c.page != 0);
    if (c.page == 0) {
      EXPECT_TRUE(header.pagePapers.empty());
      continue;
    }
    ASSERT_EQ(header.pagePapers.size(), 1u);
    EXPECT_EQ(header.pagePapers[0].first, c.page);
    EXPECT_EQ(header.pagePapers[0].second, c.name);
  }
}

TEST(TextPaperHeaderTest, ReadsFileNameModeUpToTheFirstSectionLine) {
  const std::string text =
      "用紙目錄：forms;more\r\n檔名型態：英文\r\n奇頁用紙：a.qrn\n偶頁用紙：b.qrn\r"
      "末頁用紙：c.qrn\r\n不明的行\r\n第 2 頁 d.qrn\r\n\r\n＠主旨\r\n開會\r\n";
  Memory stream;
  ASSERT_TRUE(stream.Open("c"));
  ASSERT_TRUE(stream.Write(text.data(), static_cast<std::int32_t>(text.size())));
  ASSERT_EQ(stream.Seek(0, 0), 0);
  TextPaperHeader header;
  ASSERT_TRUE(header.Read(stream));
  EXPECT_TRUE(header.fileNames);
  EXPECT_EQ(header.directoryList, "forms;more");
  EXPECT_EQ(header.mode, 1);
  EXPECT_EQ(header.firstPaper, "a.qrn");
  EXPECT_EQ(header.continuationPaper, "b.qrn");
  EXPECT_EQ(header.lastPaper, "c.qrn");
  EXPECT_TRUE(header.templateTitle.empty());
  ASSERT_EQ(header.pagePapers.size(), 1u);
  EXPECT_EQ(header.pagePapers[0], std::make_pair(2, std::string("d.qrn")));
  // The stream waits at the first section line.
  EXPECT_EQ(stream.Tell(), static_cast<std::int32_t>(text.find("＠主旨")));
}

}  // namespace

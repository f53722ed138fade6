/*
 * Checks the table of save formats: the row each file type number leads to, the extension in that
 * row, and the file dialog filter joined from the rows.
 */
#include "editor/SaveFormats.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SaveFormatsTest, RowsAndTheirTypes) {
  struct Case {
    int type;
    int row;
    const char* extension;
  };
  const Case cases[] = {{0, 0, "qel"},  {10, 1, "nod"}, {1, 2, "txt"}, {5, 3, "txt"}, {6, 4, "txt"},
                        {2, 5, "edi"},  {3, 6, "ofm"},  {4, 7, "di"},  {7, 8, "di"},  {8, 9, "di"},
                        {12, 10, "di"}, {9, 0, "qel"},  {-1, 0, "qel"}};  // no row: the first
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Stops the test on a wrong row, since the next line uses it as an index.
    ASSERT_EQ(SaveFormatRow(c.type), c.row);
    EXPECT_STREQ(SaveFormats()[c.row].extension, c.extension);
  }
  EXPECT_EQ(SaveFormats().size(), 11u);
}

TEST(SaveFormatsTest, TheFilterJoinsEveryRowsPairs) {
  const std::string filter = SaveFormatFilter();
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(filter.rfind("公文文案卷 (*.qel)|*.qel|新公文樣版 (*.nod)|*.nod|", 0), 0u);
  EXPECT_NE(filter.find("|研考交換檔 (*.edi)|*.edi|"), std::string::npos);
  EXPECT_TRUE(filter.ends_with("*.di|研考XML交換檔 (*.di)|*.di"));
  std::size_t bars = 0;
  for (char c : filter) bars += c == '|';
  // 11 pairs are 22 fields, which need 21 bars between them and none at the end.
  EXPECT_EQ(bars, 21u);  // 11 pairs
}

}  // namespace

// Inserted-paper labels read back the way the view reads what the inserted-paper dialog
// hands it: the paper list's own labels, and foreign ones as far as they go.
#include "docfile/PaperLabels.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/Big5Print.h"

namespace {

TEST(PaperLabels, LabelsReadBack) {
  struct Case {
    const char* label;
    int page;
    const char* name;
  };
  const Case cases[] = {
      {"第2頁 會議紀錄", 2, "會議紀錄"},
      {"第12頁 A4 paper", 12, "A4 paper"},  // the name may hold blanks of its own
      {"第32767頁 ", 32767, ""},
      {"", 0, ""},
      {"第", 0, ""},
      {"第x頁 紙", 0, "紙"},
      {"第3頁", 3, ""},                         // no blank: no name
      {"第99999999999頁 紙", 0, "紙"},          // beyond an int: no page
      {"第-4頁 紙", -4, "紙"},                  // the paper list refuses it
      {"第7頁  two blanks", 7, " two blanks"},  // the name starts after the first blank
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(Big5(c.label)));
    const InsertedPaper back = ReadInsertedPaperLabel(c.label);
    EXPECT_EQ(back.page, c.page);
    EXPECT_EQ(Big5(back.name), Big5(c.name));
  }
}

}  // namespace

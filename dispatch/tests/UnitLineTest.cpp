// The unit lines of the dispatch dialogs, per transfer method in both forms.
#include "dispatch/UnitLine.h"

#include <gtest/gtest.h>

#include "dispatch/CostomObj.h"

namespace unit_line_test {

// Only the separator differs between the forms, ： when fresh and ＝ after an edit, and it appears
// only for methods 1 and 2, which print a value. Methods 0 and 7 must give the same line as 4.
TEST(UnitLineTest, EachTransferMethodInBothForms) {
  const struct {
    std::int32_t method;
    const char* fresh;
    const char* edited;
  } cases[] = {{1, "甲機關，電子郵件：a@b.tw", "甲機關，電子郵件＝a@b.tw"},
               {2, "甲機關，傳真：02-1234", "甲機關，傳真＝02-1234"},
               {3, "甲機關，紙本傳遞", "甲機關，紙本傳遞"},
               {4, "甲機關，電子交換", "甲機關，電子交換"},
               {0, "甲機關，電子交換", "甲機關，電子交換"},
               {7, "甲機關，電子交換", "甲機關，電子交換"}};
  // The unit has both an e-mail address and a fax number throughout, so each line also proves that
  // the method alone picks the value.
  CostomObj unit;
  SetField(unit.name, "甲機關");
  SetField(unit.email, "a@b.tw");
  SetField(unit.fax, "02-1234");
  for (const auto& c : cases) {
    unit.transferMethod = c.method;
    EXPECT_EQ(UnitLine(unit, UnitLineForm::kFresh), c.fresh) << c.method;
    EXPECT_EQ(UnitLine(unit, UnitLineForm::kAfterEdit), c.edited) << c.method;
  }
}

}  // namespace unit_line_test

// A document's own recipient units: which new units are refused, the shown line and the name
// read back from it, and a unit found, changed and removed by its exact name.
#include "dispatch/PrivateUnitList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/NothrowFailure.h"

namespace private_unit_list_test {

std::vector<std::string> Texts(StringList& list) {
  std::vector<std::string> texts;
  for (std::int32_t i = 0; i < list.GetCount(); ++i) texts.emplace_back(list.GetAt(i));
  return texts;
}

void AddTwoUnits(StringList& units) {
  for (const char* text : {"甲機關", "100", "臺北市中正路1號", "乙 機關", "", "臺中市西區"})
    ASSERT_TRUE(units.Add(text));
}

TEST(PrivateUnitListTest, NewUnitsNeedNameAndAddressAndAFreeName) {
  const struct {
    PrivateUnit unit;
    UnitRefusal refusal;
  } cases[] = {
      {{"丙機關", "", "高雄市"}, UnitRefusal::kNone},  // no postal code is fine
      {{"丙機關", "800", ""}, UnitRefusal::kIncomplete},
      {{"", "800", "高雄市"}, UnitRefusal::kIncomplete},
      {{"甲機關", "200", "基隆市"}, UnitRefusal::kDuplicate},
      {{"甲機", "200", "基隆市"}, UnitRefusal::kNone},  // names compare whole
      {{"甲機關 ", "200", "基隆市"}, UnitRefusal::kNone},
      {{"100", "200", "基隆市"}, UnitRefusal::kNone},  // a postal code is no name
  };
  StringList units;
  AddTwoUnits(units);
  for (const auto& c : cases) {
    EXPECT_EQ(CheckNewPrivateUnit(units, c.unit), c.refusal) << c.unit.name << c.unit.address;
  }
}

TEST(PrivateUnitListTest, LinesAndTheNamesReadBackFromThem) {
  const struct {
    PrivateUnit unit;
    const char* line;
    const char* name;  // the name a double-click finds
  } cases[] = {
      {{"甲機關", "100", "臺北市"}, "甲機關    臺北市", "甲機關"},
      {{"乙 機關", "", "臺中市"}, "乙 機關    臺中市", "乙"},  // a blank in the name cuts it
      {{"丙機關", "", ""}, "丙機關    ", "丙機關"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrivateUnitLine(c.unit), c.line);
    EXPECT_EQ(UnitNameOfLine(c.line), c.name);
  }
}

TEST(PrivateUnitListTest, UnitsFoundChangedAndRemovedByName) {
  StringList units;
  AddTwoUnits(units);
  EXPECT_EQ(CountPrivateUnits(units), 2);
  EXPECT_EQ(FindPrivateUnit(units, "乙 機關"), 1);
  EXPECT_EQ(FindPrivateUnit(units, "乙"), -1);
  EXPECT_EQ(FindPrivateUnit(units, "臺北市中正路1號"), -1);
  ASSERT_TRUE(AppendPrivateUnit(units, {"丙機關", "800", "高雄市"}));
  ASSERT_TRUE(UpdatePrivateUnit(units, 0, {"甲機關", "103", "臺北市大同區"}));
  DeletePrivateUnit(units, 1);
  EXPECT_EQ(Texts(units),
            (std::vector<std::string>{"甲機關", "103", "臺北市大同區", "丙機關", "800", "高雄市"}));
  EXPECT_EQ(GetPrivateUnit(units, 1).address, "高雄市");
  EXPECT_EQ(GetPrivateUnit(units, 2).name, "");
  DeletePrivateUnit(units, 2);  // none: nothing
  EXPECT_EQ(units.GetCount(), 6);
}

TEST(PrivateUnitListTest, AnAppendOutOfMemoryLeavesNoPartOfTheUnit) {
  StringList units;
  AddTwoUnits(units);
  {
    NothrowFailure failing(2);
    EXPECT_FALSE(AppendPrivateUnit(units, {"丙機關", "800", "高雄市"}));
  }
  EXPECT_EQ(units.GetCount(), 6);
}

}  // namespace private_unit_list_test

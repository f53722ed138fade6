/*
 * Builds roster entries from units and from bare codes and compares the XML line and the printed
 * line made of each. The first test then writes the collected entries to one file and validates it
 * against the DTD, so its table must hold entries that are valid together.
 */
#include "dispatch/ExchangeRoster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "dispatch/CostomObj.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/Clock.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"

namespace exchange_roster_test {
namespace {

// Every kind of unit, one of a kind outside 1-3 among them, and texts that need escaping:
// each line as its kind writes it, the roster valid against the shipped DTD.
TEST(ExchangeRosterTest, EachKindOfUnitPassesTheDtd) {
  // The kind picks the element for the name. Kind 0 is written like an agency: its unit code 5
  // appears in neither line.
  struct Case {
    int kind;
    const char* name;
    const char* unitCode;
    const char* line;
    const char* printed;
  };
  const Case cases[] = {
      {CostomObj::kPerson, "王小明", "", "   <姓名>王小明</姓名><機關代碼>A12</機關代碼>",
       "王小明〔Ａ１２〕"},
      {CostomObj::kPerson, "李&四", "77",
       "   <姓名>李&amp;四</姓名><機關代碼>A12</機關代碼><單位代碼>77</單位代碼>",
       "李&四〔Ａ１２〕（７７）"},
      {CostomObj::kAgency, "甲<機關>", "", "   <全銜>甲&lt;機關&gt;</全銜><機關代碼>A12</機關代碼>",
       "甲<機關>〔Ａ１２〕"},
      {CostomObj::kUnit, "乙科", "b9",
       "   <單位名>乙科</單位名><機關代碼>A12</機關代碼><單位代碼>b9</單位代碼>",
       "乙科〔Ａ１２〕（ｂ９）"},
      {0, "丙機關", "5", "   <全銜>丙機關</全銜><機關代碼>A12</機關代碼>", "丙機關〔Ａ１２〕"},
  };
  std::vector<RosterEntry> entries;
  for (const Case& c : cases) {
    CostomObj unit;
    unit.kind = c.kind;
    // A name that no expected line contains, so a match proves that the text came from thirdName.
    SetField(unit.name, "x");
    SetField(unit.thirdName, c.name);
    SetField(unit.agencyCode, "A12");
    SetField(unit.unitCode, c.unitCode);
    entries.push_back(RosterEntryOfUnit(unit));
    EXPECT_EQ(Big5(RosterLine(entries.back())), Big5(c.line));
    EXPECT_EQ(Big5(RosterPrintLine(entries.back())), Big5(c.printed));
  }
  platform::test::TempDir out;
  const std::string path = out / "r-a.sw";
  ASSERT_TRUE(WriteRosterXml(path.c_str(), entries, "91_Roster.dtd"));
  const std::string text = ReadWholeFile(path);
  EXPECT_NE(text.find("<!DOCTYPE 交換表單  SYSTEM \"91_Roster.dtd\">\r\n"), std::string::npos);
  EXPECT_TRUE(XmlChecks::Valid(path, std::string(ZV_SOURCE_DIR) + "/data"));
}

TEST(ExchangeRosterTest, CodesOfTenAndSixteenDigits) {
  EXPECT_EQ(Big5(RosterLine(RosterEntryOfCode("甲", "1234567890"))),
            Big5("   <全銜>甲</全銜><機關代碼>1234567890</機關代碼>"));
  // Sixteen digits split after the tenth: 1234567890 is the agency code, 123456 the unit code, and
  // the name is written as a unit's.
  EXPECT_EQ(
      Big5(RosterLine(RosterEntryOfCode("乙", "1234567890123456"))),
      Big5("   <單位名>乙</單位名><機關代碼>1234567890</機關代碼><單位代碼>123456</單位代碼>"));
}

}  // namespace
}  // namespace exchange_roster_test

// The default field texts of a new document: the "field text" grammar with its sizes, and
// the four [DEFAULT] keys as the settings file holds them.
#include "editor/DefaultFieldTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/tests/SettingsTestBase.h"

namespace {

TEST(DefaultFieldTexts, ValueGrammar) {
  const std::string longText(300, 'x');
  // 40 two-byte characters: 80 bytes, one character more than a field name holds.
  std::string longName;
  for (int i = 0; i < 40; ++i) longName += "欄";
  struct Case {
    std::string value;
    DefaultFieldText expected;
  };
  const Case cases[] = {
      {"承辦人 王小明", {"承辦人", "王小明"}},
      {"\t 速別\t\t普通件  ignored tail", {"速別", "普通件"}},
      {"密等", {"密等", ""}},
      {"", {"", ""}},
      {"   \t ", {"", ""}},
      {"備註 " + longText, {"備註", std::string(255, 'x')}},
      {longName + " a", {longName.substr(0, 78), "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ParseDefaultFieldText(c.value), c.expected);
  }
}

using DefaultFieldTextsSettings = SettingsTestBase;

TEST_F(DefaultFieldTextsSettings, ReadsTheFourKeysInOrder) {
  EXPECT_TRUE(LoadDefaultFieldTexts().empty());
  Set("DEFAULT", "DEF_FRAME_NAME3", "速別 最速件");
  Set("DEFAULT", "DEF_FRAME_NAME1", "承辦人 王小明");
  Set("DEFAULT", "DEF_FRAME_NAME2", "   ");
  Set("DEFAULT", "DEF_FRAME_NAME5", "密等 密");  // only four keys
  Set("ZVQEL", "DEF_FRAME_NAME4", "密等 密");    // another section
  const std::vector<DefaultFieldText> expected = {{"承辦人", "王小明"}, {"速別", "最速件"}};
  EXPECT_EQ(LoadDefaultFieldTexts(), expected);
}

}  // namespace

// Chinese item numbers 1 to 99 as renumbering writes them, against ICU's Traditional Chinese
// spelling of the same numbers: the common numerals, and the formal ones of amounts (拾 to
// 拾玖 without a leading 壹, as ICU's financial rules write them too).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "testsupport/UnicodeOracle.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace {

constexpr int kLast = 99;

// A text of 99 items: the first numbered one, every other numbered two; renumbering gives
// them 1 to 99.
void CheckAgainstIcu(const std::string& one, const std::string& two, bool financial) {
  std::string content = one + "、x";
  for (int n = 2; n <= kLast; ++n) content += "\n" + two + "、x";
  FrameText text;
  ASSERT_TRUE(text.InsertText(content.c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  static_cast<void>(text.RenumberItems(0, 0, false, false, nullptr));

  std::int32_t index = 0;
  for (int n = 1; n <= kLast; ++n) {
    std::string numeral;
    for (; text.GetWord(index)->GetCode() != 0xA142; ++index) {  // up to the 、
      const int code = text.GetWord(index)->GetCode();
      numeral += static_cast<char>(code >> 8);
      numeral += static_cast<char>(code & 0xFF);
    }
    index += 3;  // 、, x and the line end
    const testsupport::Cp950Decoding decoded = testsupport::DecodeCp950(numeral);
    EXPECT_TRUE(decoded.refused.empty());
    const std::u32string expected = testsupport::SpelloutZhHant(n, financial);
    ASSERT_FALSE(expected.empty()) << "ICU has no zh-Hant spellout";
    EXPECT_EQ(decoded.text, expected) << n;
  }
}

TEST(ItemNumberOracleTest, ChineseItemsAreSpelledAsIcuSpellsThem) {
  CheckAgainstIcu("一", "二", false);
}

TEST(ItemNumberOracleTest, FormalItemsAreSpelledAsIcuFinancialNumbers) {
  CheckAgainstIcu("壹", "貳", true);
}

}  // namespace

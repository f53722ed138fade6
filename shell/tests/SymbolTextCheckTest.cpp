// Which texts may stand as symbol strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/SymbolTextCheck.h"
#include "testsupport/Big5Print.h"

namespace {

// Each case asks whether a text may stand in one slot while the others keep theirs. Besides
// Accepted there are two refusals, one for the bytes of the text itself and one for a text that
// another slot already holds.
TEST(SymbolTextCheckTest, OnlyWholeDoubleByteCharactersAndNoTwoSlotsAlike) {
  // Slots 1 and 3 are both empty, so an empty text for slot 1 collides with slot 3. Slot 2 gives
  // "（）" both ways: refused for slot 0, accepted for slot 2 itself.
  const std::vector<std::string> slots = {"★☆", "", "（）", ""};
  struct Case {
    const char* what;
    std::string text;
    int slot;
    SymbolTextCheck expected;
    bool othersFilled = false;  // slot 3 holds symbols too
  };
  const Case cases[] = {
      {"Chinese symbols", "◎○●", 1, SymbolTextCheck::Accepted},
      {"one single-byte character refuses the whole", "◎a●", 1, SymbolTextCheck::NotChinese},
      {"a blank", "◎ ", 1, SymbolTextCheck::NotChinese},
      {"a lead byte at the end", "◎\xA4", 1, SymbolTextCheck::NotChinese},
      {"a lead byte before a control byte", "\xA4\x01", 1, SymbolTextCheck::NotChinese},
      {"a lead byte before a digit", "\xA4\x30", 1, SymbolTextCheck::NotChinese},
      {"a zero inside", std::string("\xA1\x40\0\xA1\x40", 5), 1, SymbolTextCheck::NotChinese},
      {"a trail byte of 0x40..0x7E", "\xA1\x40\xA4\x5C", 1, SymbolTextCheck::Accepted},
      {"another slot's text", "（）", 0, SymbolTextCheck::Exists},
      {"its own slot's text", "（）", 2, SymbolTextCheck::Accepted},
      {"empty while another slot is empty", "", 1, SymbolTextCheck::Exists},
      {"empty in the only empty slot", "", 1, SymbolTextCheck::Accepted, true},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that filling slot 3 for one case does not carry over into the
    // next.
    std::vector<std::string> standing = slots;
    if (c.othersFilled) standing[3] = "□";
    EXPECT_EQ(CheckSymbolText(c.text, standing, c.slot), c.expected) << c.what;
  }
  EXPECT_EQ(Big5(SymbolTextMessage(SymbolTextCheck::NotChinese)), Big5("符號限制只能使用中文字"));
  EXPECT_EQ(Big5(SymbolTextMessage(SymbolTextCheck::Exists)), Big5("輸入的字串已存在"));
  EXPECT_STREQ(SymbolTextMessage(SymbolTextCheck::Accepted), "");
}

}  // namespace

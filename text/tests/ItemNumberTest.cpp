// Outline item numbers: the next number written after an item, whole texts renumbered in
// order with the caret following the changes, and the hanging indents of each style. Texts
// are written with "\n" between paragraphs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "input/FootnoteCode.h"
#include "testsupport/Big5Print.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/ItemNumber.h"
#include "text/tests/TextTestSupport.h"

namespace {

// A convention whose style-1 symbols (①-like) run from 1 to 99.
constexpr int kConvention = 3;

// Clearing first lets a test fill one text several times; word pointers taken before that must not
// be used again. A failed ASSERT leaves only this helper, and the calling test goes on.
void Fill(BaseTextStream& text, const std::string& content) {
  text.Clear();
  ASSERT_TRUE(text.InsertText(content.c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
}

// Allows four bytes for each word and two more. Returning through c_str() cuts the unused zero
// bytes off the end.
std::string TextOf(BaseTextStream& text) {
  std::string buffer(4 * text.GetCount() + 2, '\0');
  text.GetText(buffer.data(), static_cast<std::int32_t>(buffer.size()), false, 0,
               text.GetCount() - 1, false);
  return buffer.c_str();
}

// The Big5 text of the numbered symbol n of style 1 in the test convention.
std::string Symbol(int n) {
  // The style goes above the low byte and the number into it, so n = 7 gives 0x1107. The call then
  // replaces code with the two-byte character, high byte first.
  std::uint32_t code = 0x1000 | 1 << 8 | static_cast<std::uint32_t>(n);
  EXPECT_TRUE(NumberToFootnoteCode(kConvention, code)) << n;
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// Text positions count words, not bytes, so lengths are compared in characters. A byte with its
// high bit set takes the next one with it: "(１０)" is six bytes but four characters.
std::int32_t CharacterCount(const std::string& text) {
  std::int32_t n = 0;
  for (std::size_t i = 0; i < text.size(); i += (text[i] & 0x80) != 0 ? 2 : 1) ++n;
  return n;
}

struct NextCase {
  const char* item;
  bool dotted;
  bool before;       // the new number goes before the item instead of after it
  const char* next;  // what is inserted; "" for nothing
};

TEST(ItemNumberTest, NextNumberIsWrittenInTheItemsForm) {
  // Each form stops at its last value: after Z, 99 or 九十九 nothing is written. A dotted number
  // counts up in its last part, so 1.9 gives 1.10, and "12.2." loses its final dot. A last part of
  // zero is dropped and the part before it goes up: 2.0 gives "3.".
  const NextCase cases[] = {
      {"一、", false, false, "二、"},     {"九、", false, false, "十、"},
      {"十九、", false, false, "二十、"}, {"九十八、", false, false, "九十九、"},
      {"玖、", false, false, "拾、"},     {"拾玖、", false, false, "貳拾、"},
      {"（九）", false, false, "（十）"}, {"（１）", false, false, "（２）"},
      {"(９)", false, false, "(１０)"},   {"(a)", false, false, "(b)"},
      {"Y．", false, false, "Z．"},       {"7.", false, false, "8."},
      {"z.", false, false, ""},           {"99.", false, false, ""},
      {"99.", true, false, ""},           {"九十九、", false, false, ""},
      {"3.", true, false, "4."},          {"1.9", true, false, "1.10"},
      {"1.2.3", true, false, "1.2.4"},    {"12.2.", true, false, "12.3"},
      {"2.0", true, false, "3."},         {"1.2", true, true, "1.3"},
  };
  for (const NextCase& c : cases) {
    SCOPED_TRACE(platform::Big5ToUtf8(c.item));
    FrameText text;
    Fill(text, c.item);
    const std::string original = TextOf(text);
    ItemNumber item;
    ASSERT_TRUE(text.ParseItemNumber(0, kConvention, c.dotted, item));
    const std::int32_t at = c.before ? 0 : text.GetCount();
    // Returns the index just past the new number, or the insertion index itself when there is no
    // next number.
    const std::int32_t end = text.RenumberItem(at, 0, kConvention, item, nullptr);
    const std::string next = c.next;
    EXPECT_EQ(end - at, CharacterCount(next));
    EXPECT_EQ(Big5(TextOf(text)), Big5(c.before ? next + original : original + next));
  }
}

TEST(ItemNumberTest, NextSymbolIsTheConventionsCode) {
  FrameText text;
  Fill(text, Symbol(7) + "甲");
  ItemNumber item;
  ASSERT_TRUE(text.ParseItemNumber(0, kConvention, false, item));
  EXPECT_TRUE(ItemNumber::IsSymbol(item.value));
  EXPECT_EQ(ItemNumber::NumberOf(item.value), 7);
  // The symbol and 甲 are two words, so the new symbol goes in at 2 and ends at 3.
  EXPECT_EQ(text.RenumberItem(2, 0, kConvention, item, nullptr), 3);
  EXPECT_EQ(Big5(TextOf(text)), Big5(Symbol(7) + "甲" + Symbol(8)));
  Fill(text, Symbol(99));
  ASSERT_TRUE(text.ParseItemNumber(0, kConvention, false, item));
  EXPECT_EQ(text.RenumberItem(1, 0, kConvention, item, nullptr), 1) << "no symbol 100";
}

TEST(ItemNumberTest, ItemsAreRecognisedOnlyInTheirShapes) {
  const char* const notItems[] = {
      "甲、",        // no numeral
      "一二三四、",  // more than three numerals
      "123.",        // more than two digits
      "ab.",         // more than one letter
      "一1、",       // numerals of two kinds
      "（一、",      // a bracket without its partner
      "一",          // no terminator
      "、",          // no numeral
      "○、",         // zero
      "一百、",      // 百 is no numeral
  };
  // Parsed with dotted numbers allowed, so "123." is refused even there.
  for (const char* text : notItems) {
    SCOPED_TRACE(platform::Big5ToUtf8(text));
    FrameText frame;
    Fill(frame, text);
    ItemNumber item;
    EXPECT_FALSE(frame.ParseItemNumber(0, kConvention, true, item));
  }
  FrameText frame;
  Fill(frame, "（二十三）");
  ItemNumber item;
  ASSERT_TRUE(frame.ParseItemNumber(0, kConvention, false, item));
  // The value joins the style and bracket flags with the number itself. The pointers name words of
  // the text: bracket at 0, numerals from 1 to 3, closing bracket at 4.
  EXPECT_EQ(item.value, ItemNumber::kChinese | ItemNumber::kBracketed | 23);
  EXPECT_EQ(item.bracket, frame.GetWord(0));
  EXPECT_EQ(item.firstNumeral, frame.GetWord(1));
  EXPECT_EQ(item.terminator, frame.GetWord(4));
  Fill(frame, "3.10.7");
  ASSERT_TRUE(frame.ParseItemNumber(0, kConvention, true, item));
  // Of 3.10.7 the value keeps only the last part, 7, and above the low byte a 2 for the two parts
  // before it. The terminator is the first dot, not the last.
  EXPECT_EQ(item.value, ItemNumber::kDotted | 2 << 8 | 7);
  EXPECT_EQ(item.terminator, frame.GetWord(1));
}

// A refused insertion part-way leaves the text as it was.
class RefusingFrame : public FrameText {
 public:
  // Overriding the virtual call lets a test refuse an insertion at a chosen word; each call uses
  // up one of the allowed count.
  [[nodiscard]] bool InsertWord(std::int32_t index, BaseWord* word, FontData* fonts) override {
    if (allowed-- <= 0) return false;
    return FrameText::InsertWord(index, word, fonts);
  }
  // Enough for Fill to insert its text before a test lowers the limit.
  int allowed = 1000;
};

TEST(ItemNumberTest, FailedInsertionTakesTheNewNumberOutAgain) {
  RefusingFrame text;
  Fill(text, "（九）");
  ItemNumber item;
  ASSERT_TRUE(text.ParseItemNumber(0, kConvention, false, item));
  // The next number, （十）, needs three words, so the third is refused after two are already in.
  // Those two must come out again, and the index returned is the one passed in.
  text.allowed = 2;
  EXPECT_EQ(text.RenumberItem(3, 0, kConvention, item, nullptr), 3);
  EXPECT_EQ(Big5(TextOf(text)), Big5("（九）"));
}

// Both carets are word indices, with a line end counting as one word: caret before renumbering,
// newCaret after it.
struct RenumberCase {
  const char* text;
  bool dotted;
  const char* renumbered;
  std::int32_t caret;
  std::int32_t newCaret;
};

TEST(ItemNumberTest, ItemsAreRenumberedInOrder) {
  // An item numbered 1 starts a new run, and undotted runs otherwise count on from their first
  // number. A run that passes its last value, as after z or 99, leaves the item unchanged. Dotted
  // texts start from 1 and rebuild the upper parts, so 3.5.1 below 2.1 becomes 2.1.1. The caret
  // moves with length changes before it: where 五 becomes 十一, caret 7 goes to 8, but caret 6 stays.
  const RenumberCase cases[] = {
      {"一、甲\n三、乙\n五、丙\n一、丁\n七、戊", false, "一、甲\n二、乙\n三、丙\n一、丁\n二、戊", 5,
       5},
      {"（十）a\n（五）b", false, "（十）a\n（十一）b", 7, 8},
      {"（十）a\n（五）b", false, "（十）a\n（十一）b", 6, 6},
      {"（一）a\n（十一）b", false, "（一）a\n（二）b", 10, 9},
      {"（一）a\n（十一）b", false, "（一）a\n（二）b", 7, 7},
      {"玖、a\n參、b\n一、c", false, "玖、a\n拾、b\n一、c", 0, 0},
      {"一、a\n（一）b\n（三）c\n三、d", false, "一、a\n（一）b\n（二）c\n二、d", 0, 0},
      {"y.a\nb.c\nq.d", false, "y.a\nz.c\nq.d", 0, 0},
      {"98.a\n5.b\n5.c", false, "98.a\n99.b\n5.c", 0, 0},
      {"１、a\n５、b\n(3)c\n(9)d", false, "１、a\n２、b\n(3)c\n(4)d", 0, 0},
      {"1.a\n1.1b\n1.1c\n2.d", true, "1.a\n1.1b\n1.2c\n2.d", 0, 0},
      {"1.a\n2.b\n2.1c\n3.5.1d", true, "1.a\n2.b\n2.1c\n2.1.1d", 0, 0},
      {"1.a\n9.b\n9.c\n1.d", true, "1.a\n2.b\n3.c\n1.d", 0, 0},
      {"1.a\n1.9b\n1.9c\n12.d", true, "1.a\n1.1b\n1.2c\n2.d", 18, 17},
      {"1.a\n1.9b\n1.9c\n12.d", true, "1.a\n1.1b\n1.2c\n2.d", 15, 15},
      {"9.a\n9.b", true, "1.a\n2.b", 0, 0},
      {"1.a\n5.b\n1.c", false, "1.a\n2.b\n1.c", 0, 0},
      {"甲乙\n丙\n1.2", false, "甲乙\n丙\n1.2", 4, 4},
  };
  for (const RenumberCase& c : cases) {
    SCOPED_TRACE(platform::Big5ToUtf8(c.text));
    FrameText text;
    Fill(text, c.text);
    EXPECT_EQ(text.RenumberItems(c.caret, kConvention, c.dotted, false, nullptr), c.newCaret);
    EXPECT_EQ(Big5(TextOf(text)), Big5(c.renumbered));
  }
}

TEST(ItemNumberTest, SymbolsAreRenumberedPerStyle) {
  FrameText text;
  // The second Symbol(1) starts a new run, so the 4 after it becomes 2 and not 5.
  Fill(text, Symbol(1) + "a\n" + Symbol(5) + "b\n" + Symbol(9) + "c\n" + Symbol(1) + "d\n" +
                 Symbol(4) + "e");
  EXPECT_EQ(text.RenumberItems(0, kConvention, false, false, nullptr), 0);
  EXPECT_EQ(Big5(TextOf(text)), Big5(Symbol(1) + "a\n" + Symbol(2) + "b\n" + Symbol(3) + "c\n" +
                                     Symbol(1) + "d\n" + Symbol(2) + "e"));
}

struct IndentCase {
  const char* text;
  bool found;
  int first;
  int start;
};

TEST(ItemNumberTest, HangingIndentsFollowTheStyle) {
  // The number of numerals does not matter: 一 and 十一 both give 1 and 3. Full-width digits add 2 to
  // both indents, and half-width brackets take 1 off the start indent compared with full-width
  // ones. Half-width digits and formal numerals give no indents.
  const IndentCase cases[] = {
      {"一、a", true, 1, 3},   {"十一、a", true, 1, 3}, {"１、a", true, 3, 5},
      {"（一）a", true, 2, 5}, {"(一)a", true, 2, 4},   {"（１）a", true, 4, 7},
      {"(１)a", true, 4, 6},   {"1.a", false, 0, 0},    {"(1)a", false, 0, 0},
      {"壹、a", false, 0, 0},  {"甲a", false, 0, 0},
  };
  for (const IndentCase& c : cases) {
    SCOPED_TRACE(platform::Big5ToUtf8(c.text));
    FrameText text;
    // The paragraph asked about is the second; the index lies inside it.
    Fill(text, std::string("x\n") + c.text);
    // Starting from -1 shows that the call really writes all three values, the zero end indent
    // included.
    int first = -1, start = -1, end = -1;
    ASSERT_EQ(text.ItemIndents(text.GetCount() - 1, kConvention, true, first, start, end), c.found);
    if (!c.found) continue;
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, 0);
  }
}

TEST(ItemNumberTest, RenumberingSetsTheIndentsOfNumberedParagraphs) {
  FrameText text;
  Fill(text, "甲\n一、a\n（１）b");
  static_cast<void>(text.RenumberItems(0, kConvention, false, true, nullptr));
  // The index must name a FrameTextWord, since the cast result is used unchecked.
  const auto indents = [&text](std::int32_t index) {
    const auto* word = dynamic_cast<FrameTextWord*>(text.GetWord(index));
    return std::to_string(word->GetFirstIndent()) + "," + std::to_string(word->GetStartIndent());
  };
  EXPECT_EQ(indents(0), "0,0");
  EXPECT_EQ(indents(2), "1,3");
  // Word 5 is the line end of the second paragraph, so the indents reach the whole paragraph and
  // not just its number. 甲 has no number and keeps zero indents.
  EXPECT_EQ(indents(5), "1,3");
  EXPECT_EQ(indents(7), "4,7");
}

}  // namespace

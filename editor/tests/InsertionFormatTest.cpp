// The insertion attributes taken from and given to texts: every frame value lands in its own
// place both ways, a field's text leaves the two cell values alone, and the word at the
// caret gives its font to the Chinese or the English side by its code.
#include "editor/InsertionFormat.h"

#include <gtest/gtest.h>

#include "editor/InsertionAttributes.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

namespace insertion_format_test {

// A different value in every frame field, none of them a frame text's default, so a value
// given or taken into the wrong place shows.
InsertionAttributes Distinct() {
  InsertionAttributes a;
  a.frameDirection = FrameText::kVertical;
  a.placement = FrameText::kPlaceCentre;
  a.lineAlignment = 4;
  a.englishBreak = FrameText::kBreakSyllables;
  a.smallAlignment = 2;
  a.avoidEdgePunctuation = false;
  a.avoidWidows = true;
  a.alignDigits = true;
  a.turnEnglish = false;
  a.multiLineSpacing = 7;
  a.multiLineLimit = 80;
  a.charSpacing = 11;
  a.lineSpacing = 12;
  a.paragraphSpacing = 13;
  a.firstIndent = 2;
  a.startIndent = 3;
  a.endIndent = 4;
  a.lineOffset = FrameTextWord::kRaised;
  a.shrinkToFit = false;
  a.oneLine = true;
  a.chineseFont = 5;
  a.englishFont = 6;
  a.size = 45;
  a.scale = 90;
  a.style = 3;
  a.direction = 1;
  a.colour = 0x123456;
  return a;
}

TEST(InsertionFormat, FrameValuesGoToANewTextAndComeBack) {
  const InsertionAttributes given = Distinct();
  FrameText text;
  GiveFrameFormat(given, text, -1);

  InsertionAttributes cell;
  TakeFrameValues(cell, text, FrameTextKind::kCell);
  TakeCharacterDefaults(cell, text, -1);
  InsertionAttributes expected = given;
  // The stream reports the program's English font and no back colour as its defaults.
  expected.englishFont = cell.englishFont;
  expected.backColour = 0;
  EXPECT_EQ(cell, expected);

  InsertionAttributes field;
  field.shrinkToFit = true;
  field.oneLine = false;
  TakeFrameValues(field, text, FrameTextKind::kField);
  EXPECT_TRUE(field.shrinkToFit) << "a field's text leaves the cell values alone";
  EXPECT_FALSE(field.oneLine);
  EXPECT_EQ(field.multiLineLimit, 80);
}

TEST(InsertionFormat, FixedEnglishFontStandsForTheEnglishOne) {
  FrameText text;
  GiveFrameFormat(Distinct(), text, 9);
  EXPECT_EQ(text.GetStoredEnglishFont(), 9);
  InsertionAttributes taken;
  TakeCharacterDefaults(taken, text, 8);
  EXPECT_EQ(taken.englishFont, 8);
  text.SetNotPrinted(true);
  TakeCharacterDefaults(taken, text, -1);
  EXPECT_TRUE(taken.notPrinted);
}

TEST(InsertionFormat, WordAtTheCaretGivesItsFontByCode) {
  struct Case {
    const char* what;
    int code;
    int fixedEnglish;
    int chinese, english;
  };
  const Case cases[] = {
      {"a Big5 character", 0xA4A4, -1, 7, 2},
      {"an ASCII letter", 'A', -1, 1, 7},
      {"an image", BaseWord::kImage, -1, 7, 2},
      {"a field marker", BaseWord::kFrameName, -1, 1, 7},
      {"an ASCII letter, fixed English font", 'A', 4, 1, 4},
      {"a Big5 character, fixed English font", 0xA4A4, 4, 7, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InsertionAttributes a;
    a.chineseFont = 1;
    a.englishFont = 2;
    const FrameTextWord word(c.code, 0x00FF00, 7, 52, 80, 2, 1, 0, nullptr, 0, 1);
    TakeWordCharacterFormat(a, word, c.fixedEnglish);
    EXPECT_EQ(a.chineseFont, c.chinese);
    EXPECT_EQ(a.englishFont, c.english);
    EXPECT_EQ(a.colour, 0x00FF00u);
    EXPECT_EQ(a.size, 52);
    EXPECT_EQ(a.scale, 80);
    EXPECT_EQ(a.style, 2);
    EXPECT_EQ(a.direction, 1);
  }
}

TEST(InsertionFormat, WordParagraphValuesBecomeTheTextsToo) {
  FrameTextWord word(0xA4A4, 0, 0, 41, 100, 0, 0, 0, nullptr, FrameTextWord::kLowered, 2);
  word.SetLineAlign(FrameTextWord::kCentred);
  word.SetIndents(1, 2, 3);
  FrameText text;
  InsertionAttributes a;
  TakeWordParagraphFormat(a, word, text);
  EXPECT_EQ(a.lineOffset, FrameTextWord::kLowered);
  EXPECT_EQ(a.smallAlignment, 2);
  EXPECT_EQ(a.lineAlignment, FrameTextWord::kCentred);
  EXPECT_EQ(a.firstIndent, 1);
  EXPECT_EQ(a.startIndent, 2);
  EXPECT_EQ(a.endIndent, 3);
  InsertionAttributes fromText;
  TakeFrameValues(fromText, text, FrameTextKind::kField);
  EXPECT_EQ(fromText.lineOffset, a.lineOffset);
  EXPECT_EQ(fromText.smallAlignment, a.smallAlignment);
  EXPECT_EQ(fromText.lineAlignment, a.lineAlignment);
  EXPECT_EQ(fromText.startIndent, a.startIndent);
}

}  // namespace insertion_format_test

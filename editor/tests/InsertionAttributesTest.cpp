// Taking the user's defaults into the insertion attributes: every value the defaults hold
// lands in its own place, and what they do not hold is left alone.
#include "editor/InsertionAttributes.h"

#include <gtest/gtest.h>

#include "text/DefaultTextFormat.h"

namespace {

// Defaults with a different value in every field, so a value copied into the wrong place
// shows.
DefaultTextFormat Distinct() {
  DefaultTextFormat defaults;
  defaults.chineseFont = 3;
  defaults.englishFont = 4;
  defaults.size = 45;
  defaults.textColor = 0x0000FF;
  defaults.marginLeft = 11;
  defaults.marginTop = 12;
  defaults.marginRight = 13;
  defaults.marginBottom = 14;
  defaults.charSpacing = 21;
  defaults.lineSpacing = 22;
  defaults.paragraphSpacing = 23;
  defaults.lineStartIndent = 31;
  defaults.lineEndIndent = 32;
  defaults.paragraphIndent = 33;
  defaults.direction = 1;
  defaults.placement = 2;
  defaults.lineAlignment = 5;
  defaults.englishBreak = 6;
  defaults.smallAlignment = 7;
  defaults.avoidLineStartPunctuation = true;
  defaults.avoidWidows = true;
  defaults.alignDigits = true;
  defaults.shrinkWhenFull = true;
  return defaults;
}

TEST(InsertionAttributes, TakeTheDefaultsAndKeepTheRest) {
  InsertionAttributes current;
  current.scale = 80;
  current.style = 0x1000;
  current.direction = 0x800;
  current.backColour = 0xFFFF00;
  current.lineOffset = -3;
  current.multiLineSpacing = 9;
  current.oneLine = true;

  InsertionAttributes expected = current;
  expected.chineseFont = 3;
  expected.englishFont = 4;
  expected.size = 45;
  expected.colour = 0x0000FF;
  expected.cellMarginLeft = 11;
  expected.cellMarginTop = 12;
  expected.cellMarginRight = 13;
  expected.cellMarginBottom = 14;
  expected.charSpacing = 21;
  expected.lineSpacing = 22;
  expected.paragraphSpacing = 23;
  expected.startIndent = 31;
  expected.endIndent = 32;
  expected.firstIndent = 33;
  expected.frameDirection = 1;
  expected.placement = 2;
  expected.lineAlignment = 5;
  expected.englishBreak = 6;
  expected.smallAlignment = 7;
  expected.avoidEdgePunctuation = true;
  expected.avoidWidows = true;
  expected.alignDigits = true;

  InsertionAttributes taken = current;
  taken.TakeDefaults(Distinct(), -1);
  EXPECT_EQ(taken, expected);

  taken.TakeDefaults(Distinct(), 17);
  expected.englishFont = 17;
  EXPECT_EQ(taken, expected) << "the fixed footnote font replaces the English font";
}

}  // namespace

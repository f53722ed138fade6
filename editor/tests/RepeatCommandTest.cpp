// The repeat record read as a target and as a setting of a cell's text.
#include "editor/RepeatCommand.h"

#include <gtest/gtest.h>

namespace {

using repeat_command::FormatOf;
using repeat_command::Setting;
using repeat_command::Target;

// Table, image, line and object commands use their own number as the hit mode. The cell commands
// share 1217, also when the target is the cell's name, and command 0 has neither target nor mode.
TEST(RepeatCommandTest, EachCommandChangesItsOwnKindOfElement) {
  struct Case {
    int command;
    Target target;
    int hitMode;
  };
  for (const Case& c : {Case{0, Target::None, 0}, Case{1202, Target::Table, 1202},
                        Case{1218, Target::Table, 1218}, Case{1240, Target::Table, 1240},
                        Case{1221, Target::AllTables, 1221}, Case{1222, Target::AllTables, 1222},
                        Case{1420, Target::Image, 1420}, Case{1802, Target::Line, 1802},
                        Case{1812, Target::Line, 1812}, Case{1831, Target::Object, 1831},
                        // the text formats act on the cell under the point
                        Case{1543, Target::Cell, 1217}, Case{1601, Target::Cell, 1217},
                        Case{1682, Target::Cell, 1217}, Case{1513, Target::CellName, 1217}}) {
    EXPECT_EQ(repeat_command::TargetOf(c.command), c.target) << c.command;
    EXPECT_EQ(repeat_command::HitModeOf(c.command), c.hitMode) << c.command;
  }
}

TEST(RepeatCommandTest, FormatCommandsNameTheSettingAndItsValues) {
  struct Case {
    int command;
    int value1, value2, value3, value4;
    Setting setting;
    int a, b;
  };
  // For 1542 the first value picks the fonts: 0 sets both from the second and third values, 1 or 2
  // sets one from the second, and 3 sets nothing. Where the number carries the value, it is the
  // distance from the first command of its group: 1615 gives 1615 - 1611 = 4 and ignores the 9 in
  // the record, while 1616 is past the group and gives None.
  const Case cases[] = {
      {1542, 0, 7, 9, 0, Setting::BothFonts, 7, 9},
      {1542, 1, 7, 9, 0, Setting::ChineseFont, 7, 0},
      {1542, 2, 7, 9, 0, Setting::AsciiFont, 7, 0},
      {1542, 3, 7, 9, 0, Setting::None, 0, 0},
      {1543, 120, 0, 0, 0, Setting::Size, 120, 0},
      {1546, 0x30, 0x10, 0, 0, Setting::DirectionBits, 0x30, 0x10},
      // the numbered commands carry their value in their own number
      {1611, 9, 0, 0, 0, Setting::Direction, 0, 0},
      {1615, 9, 0, 0, 0, Setting::Direction, 4, 0},
      {1616, 9, 0, 0, 0, Setting::None, 0, 0},
      {1624, 0, 0, 0, 0, Setting::Placement, 3, 0},
      {1636, 0, 0, 0, 0, Setting::LineAlign, 5, 0},
      {1643, 0, 0, 0, 0, Setting::Hyphenation, 2, 0},
      {1646, 0, 0, 0, 0, Setting::SmallAlign, 0, 0},
      {1653, 0, 0, 0, 0, Setting::TextOffset, 2, 0},
      {1663, 1, 0, 0, 0, Setting::ShrinkToFit, 1, 0},
      {1668, 0, 0, 0, 0, Setting::DigitAlign, 0, 0},
      {1680, 4, 5, 6, 0, Setting::Spacings, 4, 5},
      {1682, 1, 2, 3, 4, Setting::Margins, 1, 2},
      {1690, 1, 2, 3, 4, Setting::None, 0, 0},
  };
  for (const Case& c : cases) {
    // A fresh record for each row, so that no field carries over from the row before.
    RepeatRecord record;
    record.command = c.command;
    record.value1 = c.value1;
    record.value2 = c.value2;
    record.value3 = c.value3;
    record.value4 = c.value4;
    // Only two values come back in the step. For 1680 and 1682 these are the first two, and the
    // remaining ones have to be read from the record itself.
    const repeat_command::FormatStep step = FormatOf(record);
    // The first value is part of the message because four rows share command 1542.
    EXPECT_EQ(step.setting, c.setting) << c.command << "/" << c.value1;
    EXPECT_EQ(step.a, c.a) << c.command;
    EXPECT_EQ(step.b, c.b) << c.command;
  }
  // Colours come from the record's two colour fields and not from its numbered values, so they are
  // checked outside the table. The two differ, which would show a swap.
  RepeatRecord colours;
  colours.command = 1548;
  colours.colour = 0xff;
  colours.colour2 = 0xff00;
  const repeat_command::FormatStep step = FormatOf(colours);
  EXPECT_EQ(step.setting, Setting::Colours);
  EXPECT_EQ(step.a, 0xff);
  EXPECT_EQ(step.b, 0xff00);
}

}  // namespace

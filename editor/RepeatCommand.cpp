/*
 * Interprets a repeat record without keeping any state. TargetOf sorts the command by what it
 * changes, and HitModeOf builds on that to choose the mode that finds the target. FormatOf turns a
 * text-format command and its values into one setting; commands whose value lies in their own
 * number fall through its switch to Numbered, which looks them up by range.
 */
#include "editor/RepeatCommand.h"

#include "editor/CommandIds.h"

namespace repeat_command {

namespace {

bool Within(int command, int first, int last) { return command >= first && command <= last; }

/// The format commands whose record is one value taken from the command's own number.
FormatStep Numbered(int command) {
  struct Range {
    int first;
    int last;
    Setting setting;
  };
  static constexpr Range kRanges[] = {
      {1611, 1615, Setting::Direction},  {1621, 1624, Setting::Placement},
      {1631, 1636, Setting::LineAlign},  {1641, 1643, Setting::Hyphenation},
      {1646, 1648, Setting::SmallAlign}, {1651, 1653, Setting::TextOffset},
  };
  // The ranges do not overlap, so their order is free. Values count from 0 at a range's first
  // command: 1633 gives LineAlign with 2, while 1616 lies in no range and gives Setting::None.
  for (const Range& range : kRanges)
    if (Within(command, range.first, range.last)) return {range.setting, command - range.first};
  return {};
}

}  // namespace

Target TargetOf(int command) {
  switch (command) {
    case 0:
      return Target::None;
    case cmd::kTableFrameStyle:
    case cmd::kTableCornerRadius:
    case cmd::kCellLeftDiagonal:
    case cmd::kCellRightDiagonal:
    case cmd::kCutRuling:
    case cmd::kToggleRulingShown:
    case cmd::kDiagonalTriangleFill:
      return Target::Table;
    case cmd::kSpaceRulingsUpDown:
    case cmd::kSpaceRulingsLeftRight:
      return Target::AllTables;
    case cmd::kRestoreImageSize:
      return Target::Image;
    case cmd::kDeleteLine:
    case cmd::kLineAttributes:
    case cmd::kLineWidth:
    case cmd::kLineStyle:
    case cmd::kLineColour:
      return Target::Line;
    case cmd::kDeleteObject:
    case cmd::kObjectSize:
    case cmd::kObjectPercent:
    case cmd::kFill:
    case cmd::kToggleOpaque:
      return Target::Object;
    case cmd::kClearFieldName:
      return Target::CellName;
    // Every command not named above counts as a change to a cell's text. A new command that
    // changes something else needs its own case, or its repeat would look for a cell.
    default:
      return Target::Cell;
  }
}

int HitModeOf(int command) {
  // The text formats and the field name act on the cell under the point, as the cell picks
  // find it.
  const Target target = TargetOf(command);
  // Other commands serve as their own mode, and 0 stays 0 because its target is None.
  return target == Target::Cell || target == Target::CellName ? 1217 : command;
}

FormatStep FormatOf(const RepeatRecord& r) {
  const int command = r.command;
  switch (command) {
    case cmd::kFontAll:
      return {Setting::AllCharacter, r.value1, r.value2, r.value3, r.value4};
    // value1 says which fonts were set, so the fonts themselves start at value2. Any other value1
    // gives Setting::None.
    case cmd::kFontFaces:
      if (r.value1 == 0) return {Setting::BothFonts, r.value2, r.value3};
      if (r.value1 == 1) return {Setting::ChineseFont, r.value2};
      if (r.value1 == 2) return {Setting::AsciiFont, r.value2};
      return {};
    case cmd::kFontSize:
      return {Setting::Size, r.value1};
    case cmd::kFontScale:
      return {Setting::Scale, r.value1};
    case cmd::kFontSlant:
      return {Setting::Slant, r.value1};
    case cmd::kFontBold:
    // Both commands record a mask and its new bits, so one setting serves them.
    case cmd::kFontRotation:
      return {Setting::DirectionBits, r.value1, r.value2};
    case cmd::kFontColour:
      return {Setting::Colours, r.colour, r.colour2};
    case cmd::kLayoutAll:
      // The step carries no values here, a to d stay 0; whoever applies it must read them from the
      // record.
      return {Setting::Layout};
    case cmd::kTurnVerticalAscii:
      return {Setting::TurnEnglish, r.value1};
    case cmd::kShrinkToFit:
      return {Setting::ShrinkToFit, r.value1};
    case cmd::kOneLinePerFrame:
      return {Setting::OneLine, r.value1};
    case cmd::kAvoidEdgePunctuation:
      return {Setting::AvoidEdgePunct, r.value1};
    case cmd::kWidowControl:
      return {Setting::WidowControl, r.value1};
    case cmd::kTextNotPrinted:
      return {Setting::NotPrinted, r.value1};
    case cmd::kAlignDigits:
      return {Setting::DigitAlign, r.value1};
    case cmd::kMultiLineSpacing:
      return {Setting::MultiLineSpacing, r.value1};
    case cmd::kMultiLineScaleLimit:
      return {Setting::MultiLineLimit, r.value1};
    case cmd::kSpacing:
      return {Setting::Spacings, r.value1, r.value2, r.value3};
    case cmd::kIndents:
      return {Setting::Indents, r.value1, r.value2, r.value3};
    case cmd::kCellTextMargins:
      return {Setting::Margins, r.value1, r.value2, r.value3, r.value4};
    default:
      return Numbered(command);
  }
}

}  // namespace repeat_command

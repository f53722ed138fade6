#include "editor/RepeatCommand.h"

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
  for (const Range& range : kRanges)
    if (Within(command, range.first, range.last)) return {range.setting, command - range.first};
  return {};
}

}  // namespace

Target TargetOf(int command) {
  switch (command) {
    case 0:
      return Target::None;
    case 1202:
    case 1204:
    case 1217:
    case 1218:
    case 1225:
    case 1230:
    case 1240:
      return Target::Table;
    case 1221:
    case 1222:
      return Target::AllTables;
    case 1420:
      return Target::Image;
    case 1802:
    case 1811:
    case 1812:
    case 1813:
    case 1814:
      return Target::Line;
    case 1822:
    case 1823:
    case 1825:
    case 1830:
    case 1831:
      return Target::Object;
    case 1513:
      return Target::CellName;
    default:
      return Target::Cell;
  }
}

int HitModeOf(int command) {
  // The text formats and the field name act on the cell under the point, as the cell picks
  // find it.
  const Target target = TargetOf(command);
  return target == Target::Cell || target == Target::CellName ? 1217 : command;
}

FormatStep FormatOf(const RepeatRecord& r) {
  const int command = r.command;
  switch (command) {
    case 1541:
      return {Setting::AllCharacter, r.value1, r.value2, r.value3, r.value4};
    case 1542:
      if (r.value1 == 0) return {Setting::BothFonts, r.value2, r.value3};
      if (r.value1 == 1) return {Setting::ChineseFont, r.value2};
      if (r.value1 == 2) return {Setting::AsciiFont, r.value2};
      return {};
    case 1543:
      return {Setting::Size, r.value1};
    case 1544:
      return {Setting::Scale, r.value1};
    case 1545:
      return {Setting::Slant, r.value1};
    case 1546:
    case 1547:
      return {Setting::DirectionBits, r.value1, r.value2};
    case 1548:
      return {Setting::Colours, r.colour, r.colour2};
    case 1601:
      return {Setting::Layout};
    case 1662:
      return {Setting::TurnEnglish, r.value1};
    case 1663:
      return {Setting::ShrinkToFit, r.value1};
    case 1664:
      return {Setting::OneLine, r.value1};
    case 1665:
      return {Setting::AvoidEdgePunct, r.value1};
    case 1666:
      return {Setting::WidowControl, r.value1};
    case 1667:
      return {Setting::NotPrinted, r.value1};
    case 1668:
      return {Setting::DigitAlign, r.value1};
    case 1673:
      return {Setting::MultiLineSpacing, r.value1};
    case 1674:
      return {Setting::MultiLineLimit, r.value1};
    case 1680:
      return {Setting::Spacings, r.value1, r.value2, r.value3};
    case 1681:
      return {Setting::Indents, r.value1, r.value2, r.value3};
    case 1682:
      return {Setting::Margins, r.value1, r.value2, r.value3, r.value4};
    default:
      return Numbered(command);
  }
}

}  // namespace repeat_command

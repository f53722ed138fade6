/*
 * Answers what a press does in an editing mode by looking the mode up in one constant table, and
 * formats the positions and sizes shown in the status bar. Find is the way in for a mode number,
 * while Count and At let a caller walk the rows by index. EndsCellEditing is a separate list that
 * does not read the table, so a new mode may need an entry in both places. Nothing here keeps
 * state: rows are returned as copies and the texts are built anew on each call.
 */
#include "editor/MouseModeTable.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "editor/CommandIds.h"

namespace mouse_mode {
namespace {

// These names make the two adjacent bool columns readable in the rows, where a swapped pair would
// still compile. kNo serves both columns.
constexpr bool kBorder = true;  // refuses border rulings
constexpr bool kReady = true;   // needs a ready box
constexpr bool kNo = false;
using F = Finish;
using A = Ask;

// The columns follow the member order of Row: mode, hit, start, refuseBorder, needsReadyBox,
// finish, ask. Columns left off at the end take Row's defaults, so a row with only three values
// refuses no border, needs no ready box, asks nothing and has no finish. Row 1823, for instance,
// accepts borders, needs a ready box and asks for the object's size before ChangeObject. The
// array's length is deduced, so Count follows when rows are added; keep them in ascending order,
// since At hands them out as they stand.
constexpr std::array kRows{
    Row{1201, Hit::Nothing, Start::Box},
    Row{1202, Hit::Table, Start::FixedTable},
    Row{1203, Hit::Table, Start::Immediate},
    Row{1204, Hit::Table, Start::TableAngleSize},
    Row{1210, Hit::Crossing, Start::PatternBox},
    Row{1211, Hit::HAndVRulings, Start::TableHVLine},
    Row{1216, Hit::Crossing, Start::Line},
    Row{1217, Hit::Cell, Start::Immediate},
    Row{1218, Hit::Cell, Start::Immediate},
    Row{1220, Hit::Ruling, Start::RulingPick},
    Row{1221, Hit::TwoRulings, Start::TwoLineDistance},
    Row{1222, Hit::TwoRulings, Start::TwoLineDistance},
    Row{1223, Hit::Ruling, Start::MoveRuling},
    Row{1224, Hit::RulingEnd, Start::TableHVLine, kBorder},
    Row{1225, Hit::RulingSegment, Start::FixedLine, kBorder},
    Row{1230, Hit::TableRuling, Start::FixedLine},
    Row{1240, Hit::Diagonal, Start::LineTriangleFill},
    Row{1302, Hit::Nothing, Start::Line},
    Row{1303, Hit::Nothing, Start::HVLine},
    Row{1304, Hit::Nothing, Start::ZavonCurve},
    Row{1305, Hit::Nothing, Start::BezierCurve},
    Row{1311, Hit::Nothing, Start::Circle},
    Row{1312, Hit::Nothing, Start::Ellipse},
    Row{1313, Hit::Nothing, Start::PieChart},
    Row{1321, Hit::Nothing, Start::CircleCurve},
    Row{1322, Hit::Nothing, Start::EllipseCurve},
    Row{1323, Hit::Nothing, Start::P3CircleCurve},
    Row{1331, Hit::Nothing, Start::Line},
    Row{1332, Hit::Nothing, Start::Circle},
    Row{1333, Hit::Nothing, Start::Rightangle},
    Row{1334, Hit::Nothing, Start::Rhombus},
    Row{1335, Hit::Nothing, Start::Parallelogram},
    Row{1350, Hit::FigurePiece, Start::SnapLine},
    Row{1351, Hit::FigurePiece, Start::LineConversion},
    Row{1352, Hit::FigurePiece, Start::LineConversion},
    Row{1360, Hit::FigureHandle, Start::ChangeGraphShape},
    Row{1361, Hit::Inert, Start::None},
    Row{1370, Hit::Inert, Start::None},
    Row{1371, Hit::Inert, Start::None},
    Row{1401, Hit::Placing, Start::None, kNo, kNo, F::PlacePending},
    Row{1402, Hit::Placing, Start::None, kNo, kNo, F::PlacePending},
    Row{1410, Hit::Placing, Start::None, kNo, kNo, F::PlacePending},
    Row{1420, Hit::ImageOrGraphic, Start::FixedBox, kNo, kNo, F::ChangeObject, A::ImageDpi},
    Row{1421, Hit::Inert, Start::None},
    Row{1430, Hit::Inert, Start::None},
    Row{1440, Hit::OleObject, Start::FixedBox, kNo, kNo, F::EditOleObject},
    Row{1501, Hit::Text, Start::TextClick},
    Row{1740, Hit::Nothing, Start::Box, kNo, kNo, F::CutOrCopyBox},
    Row{1741, Hit::Nothing, Start::Box, kNo, kNo, F::CutOrCopyBox},
    Row{1742, Hit::Placing, Start::None, kNo, kNo, F::PlaceContent},
    Row{1801, Hit::RulingOrFigureLine, Start::MoveRulingOrLine, kNo, kNo, F::MoveLine},
    Row{1802, Hit::RulingOrFigureLine, Start::FixedRulingOrLine, kBorder, kNo, F::ChangeLine,
        A::ConfirmLineDelete},
    Row{1811, Hit::RulingOrFigureLine, Start::FixedRulingOrLine, kBorder, kNo, F::ChangeLine,
        A::LineType},
    Row{1812, Hit::RulingOrFigureLine, Start::FixedRulingOrLine, kBorder, kNo, F::ChangeLine,
        A::LineWidth},
    Row{1813, Hit::RulingOrFigureLine, Start::FixedRulingOrLine, kBorder, kNo, F::ChangeLine,
        A::LineStyle},
    Row{1814, Hit::RulingOrFigureLine, Start::FixedRulingOrLine, kBorder, kNo, F::ChangeLine,
        A::LineColour},
    Row{1820, Hit::Object, Start::MoveObject, kNo, kNo, F::MoveObject},
    Row{1822, Hit::Object, Start::FixedObject, kNo, kNo, F::ChangeObject, A::ConfirmObjectDelete},
    Row{1823, Hit::Object, Start::FixedObject, kNo, kReady, F::ChangeObject, A::ObjectSize},
    Row{1824, Hit::Object, Start::ScaleBox, kNo, kReady, F::ScaleObject},
    Row{1825, Hit::Object, Start::FixedObject, kNo, kReady, F::ChangeObject, A::ObjectPercent},
    Row{1830, Hit::CellOrFigure, Start::FixedCellOrFigure, kNo, kNo, F::ChangeObject, A::Fill},
    Row{1831, Hit::TableOrGraphic, Start::FixedObject, kNo, kNo, F::ChangeObject},
    Row{1841, Hit::PageBox, Start::MoveBox, kNo, kReady, F::MovePage},
    Row{1843, Hit::PageBox, Start::FixedBox, kNo, kReady, F::SizePage},
    Row{1844, Hit::PageBox, Start::ScaleBox, kNo, kReady, F::ScalePage},
    Row{1845, Hit::PageBox, Start::FixedBox, kNo, kReady, F::ArrangeCopies},
    Row{1851, Hit::Nothing, Start::Box},
    Row{1853, Hit::Nothing, Start::Box, kNo, kNo, F::SizeRegion},
    Row{1854, Hit::Nothing, Start::Box},
    Row{1855, Hit::Nothing, Start::Box},
    Row{1856, Hit::Nothing, Start::Box, kNo, kNo, F::ArrangeRegion},
    Row{1860, Hit::Nothing, Start::Box, kNo, kNo, F::RegionToPage},
    Row{1903, Hit::Repeat, Start::Immediate},
    Row{1904, Hit::Nothing, Start::Box},
    Row{1910, Hit::Object, Start::MoveObject, kNo, kNo, F::CopyObject},
    Row{1912, Hit::Cell, Start::CellPick},
    Row{1914, Hit::Cell, Start::CellPick},
    Row{1916, Hit::Cell, Start::CellPick},
    Row{2086, Hit::Nothing, Start::Box, kNo, kNo, F::ZoomToBox},
};

}  // namespace

// A linear search that returns the first match, so a second row for the same mode would never be
// reached. An unknown mode gets an inert row carrying the number asked for: Find(1999) gives mode
// 1999 with no start, finish or question.
Row Find(int mode) {
  for (const Row& row : kRows) {
    if (row.mode == mode) return row;
  }
  return Row{mode, Hit::Inert, Start::None};
}

int Count() { return static_cast<int>(kRows.size()); }

// The checked at() throws std::out_of_range for an index of Count() or more. A negative index
// turns into a huge unsigned value in the cast and throws too.
Row At(int index) { return kRows.at(static_cast<std::size_t>(index)); }

// A mode not listed falls to the default and leaves the caret in its cell.
bool EndsCellEditing(int mode) {
  switch (mode) {
    case cmd::kDivideTable:
    case cmd::kTableHVLine:
    case cmd::kCrossingLine:
    case cmd::kAlignRulings:
    case cmd::kSpaceRulingsUpDown:
    case cmd::kSpaceRulingsLeftRight:
    case cmd::kResizeInnerFrame:
    case cmd::kStretchRuling:
    case cmd::kCutRuling:
    case cmd::kMoveLine:
    case cmd::kCopyCellText:
    case cmd::kMergeCellText:
      return true;
    default:
      return false;
  }
}

std::string FormatPosition(int x, int y) {
  auto centimetres = [](int units) {
    char text[24];
    const int whole = std::abs(units);
    // The sign is written apart from the digits because whole / 100 is 0 for small values and
    // would lose it: -5 gives "-0.05".
    std::snprintf(text, sizeof text, "%s%d.%02d", units < 0 ? "-" : "", whole / 100, whole % 100);
    return std::string(text);
  };
  return centimetres(x) + "," + centimetres(y);
}

// The factor is 100 / 254, from tenths of a millimetre to hundredths of an inch. The cast
// truncates, so adding 0.5 first rounds sizes from zero up: 30 gives 11.81, then 12.31, then 12.
int SizeInHundredthInch(int units) { return static_cast<int>(units * 0.39370078740157477 + 0.5); }

// The sizes are compared after rounding, so a difference the reader could not see adds no
// brackets: 41 and 40 both become 16 and give "16級".
std::string SizeStatusText(int size, int wordSize) {
  const int shown = SizeInHundredthInch(size);
  const int word = SizeInHundredthInch(wordSize);
  std::string text = std::to_string(shown);
  // Appended piece by piece: a literal before a temporary string trips GCC 12's overlap
  // warning at -O3.
  if (word != shown) text.append("(").append(std::to_string(word)).append(")");
  return text + "級";
}

}  // namespace mouse_mode

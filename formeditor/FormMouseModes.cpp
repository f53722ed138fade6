#include "formeditor/FormMouseModes.h"

#include <array>

namespace form_mouse_mode {
namespace {

using mouse_mode::Hit;
using mouse_mode::Row;
using mouse_mode::Start;

// 1918 copies a cell's layout to the cells picked after it. 1120 places another form as
// the placing modes place a waiting element. Field naming: 1513 and 1517 act on the clicked
// cell, 1518 and 1519 name and number the cells in the order they are picked.
constexpr std::array kFormRows{
    Row{1120, Hit::Placing, Start::None},  Row{1513, Hit::Cell, Start::FixedBox},
    Row{1517, Hit::Cell, Start::FixedBox}, Row{1518, Hit::Cell, Start::CellPick},
    Row{1519, Hit::Cell, Start::CellPick}, Row{1918, Hit::Cell, Start::CellPick},
};

constexpr int kFirstTableMode = 1201;
constexpr int kLastTableMode = 1240;

/// The drawing, adjustment, page and region modes the form shares with the document view,
/// and the cell copies and merge, as first..last of the shared table; the inert ids among
/// them stay selectable. Placing has commands of its own, and a form has no other page to
/// move a region to.
struct SharedRange {
  int first, last;
};
constexpr std::array kSharedRanges{
    SharedRange{1302, 1371}, SharedRange{1420, 1440}, SharedRange{1801, 1856},
    SharedRange{1910, 1916}, SharedRange{2086, 2086},
};

bool InSharedTable(int mode) {
  for (int i = 0; i < mouse_mode::Count(); ++i)
    if (mouse_mode::At(i).mode == mode) return true;
  return false;
}

bool IsSharedDrawingMode(int mode) {
  for (const SharedRange& range : kSharedRanges)
    if (mode >= range.first && mode <= range.last) return InSharedTable(mode);
  return false;
}
// Single and region repeat.
constexpr int kFirstRepeatMode = 1903;
constexpr int kLastRepeatMode = 1904;

}  // namespace

Row Find(int mode) {
  for (const Row& row : kFormRows)
    if (row.mode == mode) return row;
  return mouse_mode::Find(mode);
}

bool IsFormMode(int mode) {
  for (const Row& row : kFormRows)
    if (row.mode == mode) return true;
  if (mode >= kFirstRepeatMode && mode <= kLastRepeatMode) return true;
  if (IsSharedDrawingMode(mode)) return true;
  return mode >= kFirstTableMode && mode <= kLastTableMode &&
         mouse_mode::Find(mode).hit != Hit::Inert;
}

}  // namespace form_mouse_mode

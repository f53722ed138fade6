#include "formeditor/FormMouseModes.h"

#include <array>

namespace form_mouse_mode {
namespace {

using mouse_mode::Hit;
using mouse_mode::Row;
using mouse_mode::Start;

// 1918 copies a cell's layout to the cells picked after it.
// Field naming: 1513 and 1517 act on the clicked cell, 1518 and 1519 name and number the
// cells in the order they are picked.
constexpr std::array kFormRows{
    Row{1918, Hit::Cell, Start::CellPick}, Row{1513, Hit::Cell, Start::FixedBox},
    Row{1517, Hit::Cell, Start::FixedBox}, Row{1518, Hit::Cell, Start::CellPick},
    Row{1519, Hit::Cell, Start::CellPick},
};

constexpr int kFirstTableMode = 1201;
constexpr int kLastTableMode = 1240;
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
  return mode >= kFirstTableMode && mode <= kLastTableMode &&
         mouse_mode::Find(mode).hit != Hit::Inert;
}

}  // namespace form_mouse_mode

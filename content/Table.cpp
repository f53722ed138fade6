/*
 * Sets up a grid with its four border rulings, answers questions about its rectangle and its
 * cells' names, and takes its contents down again. The rectangle is not stored: GetRect reads it
 * from the borders' positions each time, and the rectangle tests and the corner radius build on
 * that. Objects come from Create, which checks what the constructor cannot report. A walk over the
 * named cells starts with FirstNamedCell and keeps its place in namedCursor, which the deleting
 * methods here must clear when its cell goes.
 */
#include "content/Table.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <new>

#include "base/Error.h"
#include "content/SplitNameNumber.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"

namespace {

/// The share of a border's width that the single line of a style takes, in fifteenths.
int StyleShare(int style) {
  switch (style) {
    case Table::kDouble:
      return 5;
    case Table::kThickThin:
    case Table::kThinThick:
      return 3;
    default:
      return 15;
  }
}

// The reciprocal of StyleShare in fifteenths: share times factor is 15 for every style, so a
// change to one function needs the matching change in the other.
int StyleFactor(int style) {
  switch (style) {
    case Table::kDouble:
      return 3;
    case Table::kThickThin:
    case Table::kThinThick:
      return 5;
    default:
      return 1;
  }
}

}  // namespace

// The corners may come in any order, since min and max sort them; GetRect then gives x1 <= x2 and
// y1 <= y2.
Table::Table(int x1, int y1, int x2, int y2, int width, int style, std::int32_t colour)
    : top(this, std::min(y1, y2)),
      bottom(this, std::max(y1, y2)),
      left(this, std::min(x1, x2)),
      right(this, std::max(x1, x2)) {
  for (BaseTableHVLine* border :
       {static_cast<BaseTableHVLine*>(&top), static_cast<BaseTableHVLine*>(&bottom),
        static_cast<BaseTableHVLine*>(&left), static_cast<BaseTableHVLine*>(&right)}) {
    border->SetWidth(width);
    border->SetStyle(style);
    border->SetColor(colour);
  }
  top.SetEnds(&left, &right);
  bottom.SetEnds(&left, &right);
  left.SetEnds(&top, &bottom);
  right.SetEnds(&top, &bottom);
  // The borders go in first to become entries 0 and 1. A failed Append stops the chain and leaves
  // a list short, which Create detects by the counts.
  static_cast<void>(hLines.Append(&top) && hLines.Append(&bottom) && vLines.Append(&left) &&
                    vLines.Append(&right));
}

Table* Table::Create(int x1, int y1, int x2, int y2, int width, int style, std::int32_t colour) {
  auto* table = new (std::nothrow) Table(x1, y1, x2, y2, width, style, colour);
  if (table == nullptr) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  if (table->hLines.GetCount() != 2 || table->vLines.GetCount() != 2) {
    delete table;
    return nullptr;
  }
  return table;
}

Table::~Table() { DeleteContents(); }

void Table::DeleteContents() {
  // Cleared before the cells go, so that NextNamedCell cannot go on from a deleted cell.
  namedCursor = nullptr;
  cells.DeleteAll();
  dLines.DeleteAll();
  // Deleting from the end stops at the two borders, which are members of the table and must not be
  // deleted through a list.
  for (LinkList* list : {&hLines, &vLines})
    while (list->GetCount() > 2) list->DeleteAt(list->GetCount() - 1);
}

void Table::GetBorderLines(TableVLine*& l, TableHLine*& t, TableVLine*& r, TableHLine*& b) {
  l = &left;
  t = &top;
  r = &right;
  b = &bottom;
}

bool Table::IsBorderLine(const BaseTableLine* line) const {
  return line == &top || line == &bottom || line == &left || line == &right;
}

void Table::GetRect(int& x1, int& y1, int& x2, int& y2) const {
  x1 = left.GetPosition();
  y1 = top.GetPosition();
  x2 = right.GetPosition();
  y2 = bottom.GetPosition();
}

// The width is divided down to a single line and multiplied up for the new style in one step, so
// that only one division truncates. Single to double turns 10 into 15 * 3 * 10 / 15 = 30, and back
// gives 5 * 1 * 30 / 15 = 10; a double width of 10 becomes 3.
void Table::SetBorderStyle(int style) {
  const int share = StyleShare(borderStyle);
  const int scaled = share * StyleFactor(style);
  for (BaseTableLine* border :
       {static_cast<BaseTableLine*>(&top), static_cast<BaseTableLine*>(&bottom),
        static_cast<BaseTableLine*>(&left), static_cast<BaseTableLine*>(&right)})
    border->SetWidth(scaled * border->GetWidth() / 15);
  borderStyle = static_cast<std::uint8_t>(style);
}

void Table::SetOpaque(bool on) {
  flags = static_cast<std::uint8_t>(on ? flags | kOpaque : flags & ~kOpaque);
}

// Two rounded corners on one side share its length. With radius 100 on a 100 by 60 table the first
// limit gives 60; rounding both top corners lowers it to 50, and rounding both left ones as well
// to 30.
int Table::GetEffectiveCornerRadius() const {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GetRect(x1, y1, x2, y2);
  const int width = x2 - x1;
  const int height = y2 - y1;
  int radius = std::min({static_cast<int>(cornerRadius), width, height});
  const auto both = [this](int a, int b) {
    return (cornerFlags & a) != 0 && (cornerFlags & b) != 0;
  };
  if (both(kTopLeft, kTopRight) || both(kBottomLeft, kBottomRight))
    radius = std::min(radius, width / 2);
  if (both(kTopLeft, kBottomLeft) || both(kTopRight, kBottomRight))
    radius = std::min(radius, height / 2);
  return radius;
}

bool Table::IsInsideRect(int x1, int y1, int x2, int y2) const {
  int l = 0, t = 0, r = 0, b = 0;
  GetRect(l, t, r, b);
  return l >= x1 && r <= x2 && t >= y1 && b <= y2;
}

// Not the opposite of IsInsideRect: a table that overlaps the rectangle in part, or only touches
// its edge, is neither inside nor outside.
bool Table::IsOutsideRect(int x1, int y1, int x2, int y2) const {
  int l = 0, t = 0, r = 0, b = 0;
  GetRect(l, t, r, b);
  return r < x1 || b < y1 || l > x2 || t > y2;
}

// A null name counts as the empty one. Only the cell's name is split, not the wanted one: without
// `exact`, "Name" finds a cell "Name12" but "Name12" does not.
TableFrame* Table::FindCellByName(const char* name, bool exact) {
  const std::string wanted = name != nullptr ? name : "";
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
    auto* cell = static_cast<TableFrame*>(o);
    std::string text = cell->GetName();
    if (!exact) {
      int number = 0;
      SplitNameNumber(cell->GetName(), text, number);
    }
    if (text == wanted) return cell;
  }
  return nullptr;
}

const char* Table::NamedCellFrom(Object* start, TableFrame*& cell) {
  for (Object* o = start; o != nullptr; o = cells.Next(o)) {
    auto* candidate = static_cast<TableFrame*>(o);
    if (!candidate->GetName().empty()) {
      namedCursor = candidate;
      cell = candidate;
      return candidate->GetName().c_str();
    }
  }
  namedCursor = nullptr;
  cell = nullptr;
  return nullptr;
}

const char* Table::FirstNamedCell(TableFrame*& cell) { return NamedCellFrom(cells.First(), cell); }

// Once the walk has run out the cursor is null, and further calls keep returning null until
// FirstNamedCell starts again.
const char* Table::NextNamedCell(TableFrame*& cell) {
  if (namedCursor == nullptr) {
    cell = nullptr;
    return nullptr;
  }
  return NamedCellFrom(cells.Next(namedCursor), cell);
}

void Table::RelayoutCells(FontData* fonts) {
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o))
    static_cast<TableFrame*>(o)->Layout(fonts, true);
}

void Table::RemoveEmptyCells(TableFrame* except) {
  cells.DeleteIf([this, except](Object* o) {
    auto* cell = static_cast<TableFrame*>(o);
    if (cell == except || !cell->IsEmpty()) return false;
    // The cursor must not outlive its cell; a walk standing on a removed cell therefore ends at
    // its next step.
    if (cell == namedCursor) namedCursor = nullptr;
    return true;
  });
}

// The table list's operations on the rulings and frames of its tables: the border style,
// corners and opacity of the tables in a rectangle, and the rulings around a point.
#include "content/Table.h"
#include "content/TableList.h"

namespace {

/// How far up and down a search for the rulings around a point reaches.
constexpr int kSearchBound = 10000;

}  // namespace

void TableList::SetBorderStyleInRect(int x1, int y1, int x2, int y2, int style) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    if (t->IsInsideRect(x1, y1, x2, y2)) t->SetBorderStyle(style);
}

void TableList::SetCornerRadiusInRect(int x1, int y1, int x2, int y2, int radius) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    if (t->IsInsideRect(x1, y1, x2, y2)) t->SetCornerRadius(radius);
}

void TableList::ToggleOpaqueInRect(int x1, int y1, int x2, int y2) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    if (t->IsInsideRect(x1, y1, x2, y2)) t->SetOpaque(!t->IsOpaque());
}

bool TableList::FindLinesAround(int along, int across, bool horizontal, BaseTableHVLine*& before,
                                BaseTableHVLine*& after) {
  before = after = nullptr;
  int low = -kSearchBound;
  int high = kSearchBound;
  for (BaseTableHVLine* line : AllHVLines()) {
    if (line->IsHorizontal() != horizontal) continue;
    int from = 0, to = 0;
    line->GetExtent(from, to);
    if (along < from || along > to) continue;
    const int at = line->GetPosition();
    if (at <= across && at >= low && (before == nullptr || at > low)) {
      before = line;
      low = at;
    } else if (at > across && at <= high && (after == nullptr || at < high)) {
      after = line;
      high = at;
    }
  }
  return before != nullptr && after != nullptr;
}

bool TableList::FindHLinesAround(int x, int y, BaseTableHVLine*& above, BaseTableHVLine*& below) {
  return FindLinesAround(x, y, true, above, below);
}

bool TableList::FindVLinesAround(int x, int y, BaseTableHVLine*& left, BaseTableHVLine*& right) {
  return FindLinesAround(y, x, false, left, right);
}

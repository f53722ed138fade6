// Hit tests on the grid: the corner, ruling, cell or enclosing rulings nearest to a point.
#include <algorithm>
#include <cmath>

#include "base/Geometry.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"

namespace {

/// The nearest ruling of the list whose extent contains `along`; equal distances go to the
/// shorter one.
BaseTableHVLine* NearestOf(LinkList& list, int x, int y, bool horizontal, int& distance,
                           int& length) {
  BaseTableHVLine* best = nullptr;
  // Both stay kNone when no ruling spans the point; the test for a null best takes the first
  // candidate without comparing against them.
  distance = Table::kNone;
  length = Table::kNone;
  const int along = horizontal ? x : y;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    auto* line = static_cast<BaseTableHVLine*>(o);
    int a = 0, b = 0;
    line->GetExtent(a, b);
    if (along < a || along > b) continue;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    line->GetSegment(x1, y1, x2, y2);
    const int d = PointSegmentDistance(x, y, x1, y1, x2, y2);
    if (best == nullptr || d < distance || (d == distance && b - a < length)) {
      best = line;
      distance = d;
      length = b - a;
    }
  }
  return best;
}

}  // namespace

// Distances are cut to whole numbers and a tie keeps the earlier entry, so the order of the
// corners decides. In a rectangle from 0, 0 to 100, 50 the centre is 55 from each corner and gives
// kTopLeft.
int Table::NearestCorner(int x, int y) const {
  int l = 0, t = 0, r = 0, b = 0;
  GetRect(l, t, r, b);
  const struct {
    int flag, cx, cy;
  } corners[] = {{kTopLeft, l, t}, {kBottomLeft, l, b}, {kBottomRight, r, b}, {kTopRight, r, t}};
  int best = kTopLeft;
  int nearest = -1;
  for (const auto& c : corners) {
    const int d = static_cast<int>(std::hypot(double(x - c.cx), double(y - c.cy)));
    if (nearest < 0 || d < nearest) {
      nearest = d;
      best = c.flag;
    }
  }
  return best;
}

TableHLine* Table::FindNearestHLine(int x, int y, int& distance, int& length) {
  return static_cast<TableHLine*>(NearestOf(hLines, x, y, true, distance, length));
}

TableVLine* Table::FindNearestVLine(int x, int y, int& distance, int& length) {
  return static_cast<TableVLine*>(NearestOf(vLines, x, y, false, distance, length));
}

// No extent is checked here, unlike for the straight rulings, so a diagonal is found however far
// away it is; equal distances keep the first in the list.
TableDLine* Table::FindNearestDLine(int x, int y, int& distance) {
  TableDLine* best = nullptr;
  distance = kNone;
  for (Object* o = dLines.First(); o != nullptr; o = dLines.Next(o)) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    static_cast<TableDLine*>(o)->GetSegment(x1, y1, x2, y2);
    const int d = PointSegmentDistance(x, y, x1, y1, x2, y2);
    if (best == nullptr || d < distance) {
      best = static_cast<TableDLine*>(o);
      distance = d;
    }
  }
  return best;
}

// Keeps the closest spanning ruling on each side. A point on a ruling belongs to the area below or
// right of it: with horizontal rulings at 0, 50 and 100, y = 50 gives 50 as t and 100 as b.
bool Table::FindEnclosingLines(int x, int y, TableVLine*& l, TableHLine*& t, TableVLine*& r,
                               TableHLine*& b) {
  l = nullptr;
  t = nullptr;
  r = nullptr;
  b = nullptr;
  for (Object* o = hLines.First(); o != nullptr; o = hLines.Next(o)) {
    auto* line = static_cast<TableHLine*>(o);
    int a = 0, e = 0;
    line->GetExtent(a, e);
    // Strict at both ends: a ruling that merely ends at this x does not close the area.
    if (x <= a || x >= e) continue;
    const int at = line->GetPosition();
    if (at <= y && (t == nullptr || at > t->GetPosition())) t = line;
    if (at > y && (b == nullptr || at < b->GetPosition())) b = line;
  }
  for (Object* o = vLines.First(); o != nullptr; o = vLines.Next(o)) {
    auto* line = static_cast<TableVLine*>(o);
    int a = 0, e = 0;
    line->GetExtent(a, e);
    if (y <= a || y >= e) continue;
    const int at = line->GetPosition();
    if (at <= x && (l == nullptr || at > l->GetPosition())) l = line;
    if (at > x && (r == nullptr || at < r->GetPosition())) r = line;
  }
  if (l != nullptr && t != nullptr && r != nullptr && b != nullptr) return true;
  // All four or none, so that a half-open area is not taken for a result.
  l = nullptr;
  t = nullptr;
  r = nullptr;
  b = nullptr;
  return false;
}

// Cells come first; the enclosing rulings are looked for only without one. So on success either
// cell is set and the four rulings are null, or cell is null and all four are set.
bool Table::FindCellAt(int x, int y, TableFrame*& cell, TableVLine*& l, TableHLine*& t,
                       TableVLine*& r, TableHLine*& b, int& size) {
  l = nullptr;
  t = nullptr;
  r = nullptr;
  b = nullptr;
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
    cell = static_cast<TableFrame*>(o);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cell->GetRect(x1, y1, x2, y2);
    // Edges count on all sides, so on an edge shared by two cells the earlier in the list wins.
    if (x >= x1 && x <= x2 && y >= y1 && y <= y2) {
      size = std::min(x2 - x1, y2 - y1);
      return true;
    }
  }
  cell = nullptr;
  size = kNone;
  if (!FindEnclosingLines(x, y, l, t, r, b)) return false;
  size = std::min(r->GetPosition() - l->GetPosition(), b->GetPosition() - t->GetPosition());
  return true;
}

// Compares the ruling objects, not their positions, so a bound on another ruling at the same
// position does not match. A cell that is itself in the list can be its own result.
TableFrame* Table::FindCellByLines(TableFrame* cell) {
  TableVLine* l = nullptr;
  TableHLine* t = nullptr;
  TableVLine* r = nullptr;
  TableHLine* b = nullptr;
  cell->GetBoundLines(l, t, r, b);
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
    TableVLine* cl = nullptr;
    TableHLine* ct = nullptr;
    TableVLine* cr = nullptr;
    TableHLine* cb = nullptr;
    static_cast<TableFrame*>(o)->GetBoundLines(cl, ct, cr, cb);
    if (cl == l && ct == t && cr == r && cb == b) return static_cast<TableFrame*>(o);
  }
  return nullptr;
}

namespace {

// A crossing exactly at the point counts as after: crossings at 0, 40 and 80 give 0 and 40 for 40,
// and fail for 0, which has nothing before it. On failure one of the two may still be set.
template <class Across>
bool LinesAcross(LinkList& across, BaseTableHVLine* line, int at, Across*& before, Across*& after) {
  before = nullptr;
  after = nullptr;
  for (Object* o = across.First(); o != nullptr; o = across.Next(o)) {
    auto* cross = static_cast<Across*>(o);
    int a = 0, b = 0;
    cross->GetExtent(a, b);
    if (line->GetPosition() < a || line->GetPosition() > b) continue;
    const int p = cross->GetPosition();
    if (p < at && (before == nullptr || p > before->GetPosition())) before = cross;
    if (p >= at && (after == nullptr || p < after->GetPosition())) after = cross;
  }
  return before != nullptr && after != nullptr;
}

}  // namespace

bool Table::FindLinesAcross(TableHLine* line, int x, TableVLine*& before, TableVLine*& after) {
  return LinesAcross(vLines, line, x, before, after);
}

bool Table::FindLinesAcross(TableVLine* line, int y, TableHLine*& before, TableHLine*& after) {
  return LinesAcross(hLines, line, y, before, after);
}

// Hit tests the editors' drag trackers start from: the end of a ruling to drag, the crossing
// to start a new ruling at, and the cell the caret enters a table in.
#include <cmath>
#include <cstdlib>

#include "content/Table.h"
#include "content/TableFrame.h"

namespace {

int Distance(int x1, int y1, int x2, int y2) {
  return static_cast<int>(std::hypot(double(x1 - x2), double(y1 - y2)));
}

/// The ruling of the list with an end nearest to the point (the first of equals), with that
/// distance and its farther end.
BaseTableHVLine* NearestEndOf(LinkList& list, int x, int y, int& distance,
                              BaseTableHVLine*& anchor) {
  BaseTableHVLine* best = nullptr;
  distance = Table::kNone;
  anchor = nullptr;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    auto* line = static_cast<BaseTableHVLine*>(o);
    BaseTableHVLine* low = nullptr;
    BaseTableHVLine* high = nullptr;
    line->GetEnds(low, high);
    if (low == nullptr || high == nullptr) continue;
    const int at = line->GetPosition();
    const bool horizontal = line->IsHorizontal();
    const auto endPoint = [&](BaseTableHVLine* end) {
      return horizontal ? Distance(x, y, end->GetPosition(), at)
                        : Distance(x, y, at, end->GetPosition());
    };
    const int along = horizontal ? x : y;
    const bool lowIsNear =
        std::abs(along - low->GetPosition()) <= std::abs(along - high->GetPosition());
    const int d = endPoint(lowIsNear ? low : high);
    if (best == nullptr || d < distance) {
      best = line;
      distance = d;
      anchor = lowIsNear ? high : low;
    }
  }
  return best;
}

}  // namespace

BaseTableHVLine* Table::FindNearestLineEnd(int x, int y, int& distance, BaseTableHVLine*& anchor) {
  int hd = kNone, vd = kNone;
  BaseTableHVLine* hAnchor = nullptr;
  BaseTableHVLine* vAnchor = nullptr;
  BaseTableHVLine* h = NearestEndOf(hLines, x, y, hd, hAnchor);
  BaseTableHVLine* v = NearestEndOf(vLines, x, y, vd, vAnchor);
  // The horizontal one only when strictly nearer, or on a tie when the point lies nearer to
  // its line than to the vertical one's.
  const bool takeH =
      h != nullptr &&
      (v == nullptr || hd < vd ||
       (hd == vd && std::abs(y - h->GetPosition()) < std::abs(x - v->GetPosition())));
  distance = takeH ? hd : vd;
  anchor = takeH ? hAnchor : vAnchor;
  return takeH ? h : v;
}

bool Table::FindNearestCrossing(int x, int y, int refX, int refY, TableHLine*& h, TableVLine*& v,
                                int& distance) {
  h = nullptr;
  v = nullptr;
  distance = kNone;
  const bool reference = refX != kNone && refY != kNone;
  for (Object* o = hLines.First(); o != nullptr; o = hLines.Next(o)) {
    auto* hl = static_cast<TableHLine*>(o);
    int hx1 = 0, hx2 = 0;
    hl->GetExtent(hx1, hx2);
    const int cy = hl->GetPosition();
    for (Object* p = vLines.First(); p != nullptr; p = vLines.Next(p)) {
      auto* vl = static_cast<TableVLine*>(p);
      int vy1 = 0, vy2 = 0;
      vl->GetExtent(vy1, vy2);
      const int cx = vl->GetPosition();
      if (cx < hx1 || cx > hx2 || cy < vy1 || cy > vy2) continue;
      // Both rulings must go on from the crossing toward the reference.
      if (reference && ((refX > x && cx >= hx2) || (refX < x && cx <= hx1) ||
                        (refY > y && cy >= vy2) || (refY < y && cy <= vy1)))
        continue;
      const int d = Distance(x, y, cx, cy);
      if (h == nullptr || d < distance) {
        h = hl;
        v = vl;
        distance = d;
      }
    }
  }
  return h != nullptr;
}

bool Table::FindTopLeftCell(TableFrame*& cell, TableVLine*& l, TableHLine*& t, TableVLine*& r,
                            TableHLine*& b) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GetRect(x1, y1, x2, y2);
  if (x1 != x2 && y1 != y2) {
    int size = 0;
    return FindCellAt(x1 + 1, y1 + 1, cell, l, t, r, b, size);
  }
  cell = static_cast<TableFrame*>(cells.First());
  l = nullptr;
  t = nullptr;
  r = nullptr;
  b = nullptr;
  if (cell == nullptr) GetBorderLines(l, t, r, b);
  return true;
}

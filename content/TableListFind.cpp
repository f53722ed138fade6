// Hit tests across the tables of a page: the nearest table, ruling, end or crossing, the cell
// under a point and the first cell of a rectangle. Each asks every table in list order and a
// later table wins only when it is strictly better.
#include <algorithm>

#include "base/Geometry.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"
#include "content/TableList.h"

namespace {

// The distance or length reported when there is nothing to measure.
constexpr int kNone = Table::kNone;

/// The best of a horizontal or vertical ruling over all tables: nearer, or as near and
/// shorter.
template <class Line>
Line* NearestAcross(TableList& list, int& distance, int& length,
                    Line* (Table::*find)(int, int, int&, int&), int x, int y) {
  Line* best = nullptr;
  distance = kNone;
  length = kNone;
  for (Table* t = list.FirstTable(); t != nullptr; t = list.NextTable(t)) {
    int d = kNone, n = kNone;
    Line* line = (t->*find)(x, y, d, n);
    // The first ruling found is accepted whatever its distance. After one at distance 5 and length
    // 200, another at 5 and 120 replaces it, but a further one at 5 and 120 does not, so ties stay
    // with the earlier table.
    if (line != nullptr && (best == nullptr || d < distance || (d == distance && n < length))) {
      best = line;
      distance = d;
      length = n;
    }
  }
  return best;
}

}  // namespace

// A table's distance is the smallest of those to its rectangle and to its nearest horizontal,
// vertical and diagonal line. With no tables the result is null and the distance kNone.
Table* TableList::FindNearestTable(int x, int y, int& distance) {
  Table* best = nullptr;
  distance = kNone;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    t->GetRect(x1, y1, x2, y2);
    int d = PointRectDistance(x, y, x1, y1, x2, y2);
    // One variable serves all three line searches. A value left over from an earlier search does
    // no harm, since it has already been taken into the minimum.
    int rd = kNone, length = kNone;
    static_cast<void>(t->FindNearestHLine(x, y, rd, length));
    d = std::min(d, rd);
    static_cast<void>(t->FindNearestVLine(x, y, rd, length));
    d = std::min(d, rd);
    static_cast<void>(t->FindNearestDLine(x, y, rd));
    d = std::min(d, rd);
    if (best == nullptr || d < distance) {
      best = t;
      distance = d;
    }
  }
  return best;
}

TableHLine* TableList::FindNearestHLine(int x, int y, int& distance, int& length) {
  return NearestAcross<TableHLine>(*this, distance, length, &Table::FindNearestHLine, x, y);
}

TableVLine* TableList::FindNearestVLine(int x, int y, int& distance, int& length) {
  return NearestAcross<TableVLine>(*this, distance, length, &Table::FindNearestVLine, x, y);
}

// Diagonals have no length to break ties with, so at equal distance the earlier table's line
// stays.
TableDLine* TableList::FindNearestDLine(int x, int y, int& distance) {
  TableDLine* best = nullptr;
  distance = kNone;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    int d = kNone;
    TableDLine* line = t->FindNearestDLine(x, y, d);
    if (line != nullptr && (best == nullptr || d < distance)) {
      best = line;
      distance = d;
    }
  }
  return best;
}

BaseTableHVLine* TableList::FindNearestHVLine(int x, int y, int& distance) {
  int hd = kNone, vd = kNone, length = kNone;
  TableHLine* h = FindNearestHLine(x, y, hd, length);
  TableVLine* v = FindNearestVLine(x, y, vd, length);
  // The vertical ruling must be strictly nearer, so at a crossing with equal distances the
  // horizontal one is returned. If there is neither, the result is null and the distance is kNone.
  if (v != nullptr && (h == nullptr || vd < hd)) {
    distance = vd;
    return v;
  }
  distance = hd;
  return h;
}

// At most one of h, v and d is non-null on return, which tells the caller the kind of line that
// won.
bool TableList::FindNearestRuling(int x, int y, TableHLine*& h, TableVLine*& v, TableDLine*& d,
                                  int& distance) {
  int hd = kNone, vd = kNone, dd = kNone, length = kNone;
  h = FindNearestHLine(x, y, hd, length);
  v = FindNearestVLine(x, y, vd, length);
  d = FindNearestDLine(x, y, dd);
  if (v != nullptr && (h == nullptr || vd < hd)) {
    h = nullptr;
  } else {
    v = nullptr;
  }
  // If h is null here, either v won or there is no ruling at all; in the latter case vd still
  // holds kNone.
  const int hv = h != nullptr ? hd : vd;
  // A diagonal must also be strictly nearer. With distances 8, 5 and 5 for horizontal, vertical
  // and diagonal, the vertical replaces the horizontal and then holds against the diagonal.
  if (d != nullptr && ((h == nullptr && v == nullptr) || dd < hv)) {
    h = nullptr;
    v = nullptr;
    distance = dd;
    return true;
  }
  d = nullptr;
  distance = hv;
  return h != nullptr || v != nullptr;
}

// Line and anchor are taken together from one table's answer, so they are not mixed from two
// tables. Both are null when no table has a line end to offer.
bool TableList::FindNearestLineEnd(int x, int y, BaseTableHVLine*& line, BaseTableHVLine*& anchor,
                                   int& distance) {
  line = nullptr;
  anchor = nullptr;
  distance = kNone;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    int d = kNone;
    BaseTableHVLine* far = nullptr;
    BaseTableHVLine* near = t->FindNearestLineEnd(x, y, d, far);
    if (near != nullptr && (line == nullptr || d < distance)) {
      line = near;
      anchor = far;
      distance = d;
    }
  }
  return line != nullptr;
}

bool TableList::FindNearestCrossing(int x, int y, TableHLine*& h, TableVLine*& v, int& distance) {
  h = nullptr;
  v = nullptr;
  distance = kNone;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    TableHLine* th = nullptr;
    TableVLine* tv = nullptr;
    int d = kNone;
    // Both rulings and the distance are replaced together, so the pair belongs to a single table.
    // A null h stands for nothing found so far.
    if (t->FindNearestCrossing(x, y, kNone, kNone, th, tv, d) && (h == nullptr || d < distance)) {
      h = th;
      v = tv;
      distance = d;
    }
  }
  return h != nullptr;
}

// Where tables overlap, the hit with the smallest size wins, and at equal size the one from the
// earlier table. The outputs are written on failure too: null pointers and a size of kNone.
bool TableList::FindCellAt(int x, int y, Table*& table, TableFrame*& cell, TableVLine*& l,
                           TableHLine*& t, TableVLine*& r, TableHLine*& b, int& size) {
  struct Hit {
    TableFrame* cell = nullptr;
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    int size = kNone;
  };
  Hit best;
  table = nullptr;
  for (Table* each = FirstTable(); each != nullptr; each = NextTable(each)) {
    // A fresh hit for each table keeps values written by a search that failed, or by a larger hit,
    // out of the best one.
    Hit hit;
    if (!each->FindCellAt(x, y, hit.cell, hit.l, hit.t, hit.r, hit.b, hit.size)) continue;
    if (table != nullptr && hit.size >= best.size) continue;
    table = each;
    best = hit;
  }
  cell = best.cell;
  l = best.l;
  t = best.t;
  r = best.r;
  b = best.b;
  size = best.size;
  return table != nullptr;
}

bool TableList::FindFirstCellInRect(int x1, int y1, int x2, int y2, TableFrame*& cell,
                                    Table*& table) {
  // The caller may give the corners in any order; the comparisons below need the smaller ones
  // first.
  OrderCorners(x1, y1, x2, y2);
  // Per category (inside, overlapping, elsewhere) the cell with the smallest left + top; a
  // sum this large never wins.
  constexpr int kNoSum = 0x7ffe;
  TableFrame* best[3] = {};
  Table* owner[3] = {};
  int sum[3] = {kNoSum, kNoSum, kNoSum};
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    // A failed rebuild ends the search, and the choice is made from the tables seen so far.
    if (!t->RebuildCells()) break;
    for (Object* o = t->GetCells().First(); o != nullptr; o = t->GetCells().Next(o)) {
      auto* c = static_cast<TableFrame*>(o);
      int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
      c->GetRect(cx1, cy1, cx2, cy2);
      int category = 2;
      // For a rectangle from 0,0 to 100,100, a cell from 10,10 to 50,50 is inside and one from
      // 80,80 to 150,150 overlaps. A cell from 100,0 to 150,50 merely touches the edge and counts
      // as elsewhere.
      if (cx1 >= x1 && cy1 >= y1 && cx2 <= x2 && cy2 <= y2)
        category = 0;
      else if (cx1 < x2 && cx2 > x1 && cy1 < y2 && cy2 > y1)
        category = 1;
      if (cx1 + cy1 < sum[category]) {
        sum[category] = cx1 + cy1;
        best[category] = c;
        owner[category] = t;
      }
    }
  }
  cell = nullptr;
  table = nullptr;
  // A better category wins regardless of the sums: a cell inside the rectangle is taken even if an
  // overlapping one lies further to the top left.
  for (int category = 0; category < 3 && cell == nullptr; ++category) {
    cell = best[category];
    table = owner[category];
  }
  // This must come after the choice, because it may delete cells the other entries of best point
  // to. The chosen cell is exempt, as it may itself be an empty one the rebuild made.
  RemoveEmptyCells(cell);
  return cell != nullptr;
}

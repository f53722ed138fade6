// Erasing pieces of rulings, which merges the cells on either side, and re-attaching the end
// of a ruling to another crossing ruling.
#include <algorithm>
#include <new>
#include <vector>

#include "base/Error.h"
#include "content/Table.h"
#include "content/TableDLine.h"

namespace {

/// Moves whatever hangs on `from` at or beyond the position onto `to`: the rulings of the
/// other direction that end on it and the diagonal corners on it.
void HandOver(LinkList& across, LinkList& diagonals, BaseTableHVLine* from, BaseTableHVLine* to,
              int position) {
  for (Object* o = across.First(); o != nullptr; o = across.Next(o)) {
    auto* line = static_cast<BaseTableHVLine*>(o);
    if (line->GetPosition() < position) continue;
    BaseTableHVLine* a = nullptr;
    BaseTableHVLine* b = nullptr;
    line->GetEnds(a, b);
    if (a == from) line->SetEnds(to, b);
    if (b == from) line->SetEnds(a, to);
  }
  for (Object* o = diagonals.First(); o != nullptr; o = diagonals.Next(o)) {
    auto* d = static_cast<TableDLine*>(o);
    TableVLine* v1 = nullptr;
    TableHLine* h1 = nullptr;
    TableVLine* v2 = nullptr;
    TableHLine* h2 = nullptr;
    d->GetCorners(v1, h1, v2, h2);
    BaseTableHVLine* c1 = from->IsHorizontal() ? static_cast<BaseTableHVLine*>(h1) : v1;
    BaseTableHVLine* c2 = from->IsHorizontal() ? static_cast<BaseTableHVLine*>(h2) : v2;
    const int p1 = from->IsHorizontal() ? v1->GetPosition() : h1->GetPosition();
    const int p2 = from->IsHorizontal() ? v2->GetPosition() : h2->GetPosition();
    if (c1 == from && p1 >= position) c1 = to;
    if (c2 == from && p2 >= position) c2 = to;
    if (from->IsHorizontal())
      d->SetCorners(v1, static_cast<TableHLine*>(c1), v2, static_cast<TableHLine*>(c2));
    else
      d->SetCorners(static_cast<TableVLine*>(c1), h1, static_cast<TableVLine*>(c2), h2);
  }
}

}  // namespace

namespace {

/// The common body of erasing a piece of a horizontal or vertical ruling between a and b.
template <class Line>
bool ErasePiece(Table& table, LinkList& list, LinkList& across, LinkList& diagonals, Line* line,
                BaseTableHVLine* a, BaseTableHVLine* b, FontData* fonts) {
  if (a->GetPosition() > b->GetPosition()) std::swap(a, b);
  if (a->GetPosition() == b->GetPosition()) return true;
  BaseTableHVLine* low = nullptr;
  BaseTableHVLine* high = nullptr;
  line->GetEnds(low, high);
  const bool atLow = a->GetPosition() == low->GetPosition();
  const bool atHigh = b->GetPosition() == high->GetPosition();
  if (atLow && atHigh) {
    table.MarkLineDeleted(line);
    table.FinishDelete(fonts);
    return true;
  }
  if (atLow) {
    line->SetEnds(b, high);
  } else if (atHigh) {
    line->SetEnds(low, a);
  } else {
    auto* rest = new (std::nothrow) Line(&table);
    if (rest == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    rest->CopyFrom(line);
    rest->SetEnds(b, high);
    if (!list.Append(rest)) {
      delete rest;
      return false;
    }
    HandOver(across, diagonals, line, rest, b->GetPosition());
    line->SetEnds(low, a);
  }
  table.PruneLines(fonts);
  return true;
}

}  // namespace

bool Table::EraseHSegment(TableHLine* line, TableVLine* a, TableVLine* b, FontData* fonts) {
  if (line == nullptr || a == nullptr || b == nullptr) return false;
  return ErasePiece(*this, hLines, vLines, dLines, line, a, b, fonts);
}

bool Table::EraseVSegment(TableVLine* line, TableHLine* a, TableHLine* b, FontData* fonts) {
  if (line == nullptr || a == nullptr || b == nullptr) return false;
  return ErasePiece(*this, vLines, hLines, dLines, line, a, b, fonts);
}

bool Table::EraseHSegmentAt(TableHLine* line, int x, FontData* fonts) {
  TableVLine* a = nullptr;
  TableVLine* b = nullptr;
  if (line == nullptr || IsBorderLine(line) || !FindLinesAcross(line, x, a, b)) return false;
  const bool ok = EraseHSegment(line, a, b, fonts);
  RelayoutCells(fonts);
  return ok;
}

bool Table::EraseVSegmentAt(TableVLine* line, int y, FontData* fonts) {
  TableHLine* a = nullptr;
  TableHLine* b = nullptr;
  if (line == nullptr || IsBorderLine(line) || !FindLinesAcross(line, y, a, b)) return false;
  const bool ok = EraseVSegment(line, a, b, fonts);
  RelayoutCells(fonts);
  return ok;
}

namespace {

template <class Line, class Across>
bool EraseInRect(Table& table, LinkList& list, LinkList& across, int lo, int hi, int from, int to,
                 FontData* fonts, bool (Table::*erase)(Line*, Across*, Across*, FontData*)) {
  Object* o = list.At(2);
  while (o != nullptr) {
    Object* next = list.Next(o);
    auto* line = static_cast<Line*>(o);
    int a = 0, b = 0;
    line->GetExtent(a, b);
    const int at = line->GetPosition();
    if (at >= from && at <= to && a <= hi && b >= lo) {
      Across* first = nullptr;
      Across* last = nullptr;
      for (Object* p = across.First(); p != nullptr; p = across.Next(p)) {
        auto* cross = static_cast<Across*>(p);
        int c = 0, d = 0;
        cross->GetExtent(c, d);
        const int x = cross->GetPosition();
        if (x < a || x > b || at < c || at > d || x < lo || x > hi) continue;
        if (first == nullptr || x < first->GetPosition()) first = cross;
        if (last == nullptr || x > last->GetPosition()) last = cross;
      }
      if (first != nullptr && last != nullptr && first != last &&
          !(table.*erase)(line, first, last, fonts)) {
        table.RelayoutCells(fonts);
        return false;
      }
    }
    // The erase may have deleted the next entry; start over from the list when it is gone.
    if (next != nullptr && list.IndexOf(next) < 0) next = nullptr;
    o = next;
  }
  table.RelayoutCells(fonts);
  return true;
}

}  // namespace

bool Table::EraseHSegmentsInRect(int x1, int y1, int x2, int y2, FontData* fonts) {
  return EraseInRect<TableHLine, TableVLine>(*this, hLines, vLines, std::min(x1, x2),
                                             std::max(x1, x2), std::min(y1, y2), std::max(y1, y2),
                                             fonts, &Table::EraseHSegment);
}

bool Table::EraseVSegmentsInRect(int x1, int y1, int x2, int y2, FontData* fonts) {
  return EraseInRect<TableVLine, TableHLine>(*this, vLines, hLines, std::min(y1, y2),
                                             std::max(y1, y2), std::min(x1, x2), std::max(x1, x2),
                                             fonts, &Table::EraseVSegment);
}

void Table::ReattachHLineEnd(TableHLine* line, TableVLine* anchor, int x, FontData* fonts) {
  int distance = 0, length = 0;
  TableVLine* to = FindNearestVLine(x, line->GetPosition(), distance, length);
  if (to != nullptr && to != anchor) {
    line->SetEnds(anchor, to);
    PruneLines(fonts);
    SplitCellsByLines(fonts);
  } else {
    MarkLineDeleted(line);
    FinishDelete(fonts);
  }
}

void Table::ReattachVLineEnd(TableVLine* line, TableHLine* anchor, int y, FontData* fonts) {
  int distance = 0, length = 0;
  TableHLine* to = FindNearestHLine(line->GetPosition(), y, distance, length);
  if (to != nullptr && to != anchor) {
    line->SetEnds(anchor, to);
    PruneLines(fonts);
    SplitCellsByLines(fonts);
  } else {
    MarkLineDeleted(line);
    FinishDelete(fonts);
  }
}

// Erasing pieces of rulings, which merges the cells on either side, and re-attaching the end
// of a ruling to another crossing ruling.
#include <algorithm>
#include <new>
#include <type_traits>
#include <vector>

#include "base/Error.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"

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

/// A ruling of `across` at `along` reaches the point at `at` from below it (before) or from
/// above it.
bool Reaches(LinkList& across, int along, int at, bool before) {
  for (Object* o = across.First(); o != nullptr; o = across.Next(o)) {
    auto* line = static_cast<BaseTableHVLine*>(o);
    if (line->GetPosition() != along) continue;
    int a = 0, e = 0;
    line->GetExtent(a, e);
    if (before ? (a < at && at <= e) : (a <= at && at < e)) return true;
  }
  return false;
}

/// Puts `keep` in the place of `gone` wherever a ruling ends on it, a diagonal has a corner
/// on it or a cell is bounded by it.
void Absorb(Table& table, BaseTableHVLine* keep, BaseTableHVLine* gone) {
  LinkList& across = keep->IsHorizontal() ? table.GetVLines() : table.GetHLines();
  for (Object* o = across.First(); o != nullptr; o = across.Next(o)) {
    auto* line = static_cast<BaseTableHVLine*>(o);
    BaseTableHVLine* a = nullptr;
    BaseTableHVLine* b = nullptr;
    line->GetEnds(a, b);
    if (a == gone || b == gone) line->SetEnds(a == gone ? keep : a, b == gone ? keep : b);
  }
  const auto swap = [gone, keep](auto*& line) {
    if (line == gone) line = static_cast<std::remove_reference_t<decltype(line)>>(keep);
  };
  for (Object* o = table.GetDLines().First(); o != nullptr; o = table.GetDLines().Next(o)) {
    TableVLine* v1 = nullptr;
    TableHLine* h1 = nullptr;
    TableVLine* v2 = nullptr;
    TableHLine* h2 = nullptr;
    static_cast<TableDLine*>(o)->GetCorners(v1, h1, v2, h2);
    swap(v1), swap(h1), swap(v2), swap(h2);
    static_cast<TableDLine*>(o)->SetCorners(v1, h1, v2, h2);
  }
  for (Object* o = table.GetCells().First(); o != nullptr; o = table.GetCells().Next(o)) {
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    static_cast<TableFrame*>(o)->GetBoundLines(l, t, r, b);
    swap(l), swap(t), swap(r), swap(b);
    static_cast<TableFrame*>(o)->SetBoundLines(l, t, r, b);
  }
}

/// Two collinear rulings must be one: they overlap, or they meet end to end at a point where
/// no ruling across reaches them from one side. Two borders (of a table without height or
/// width) stay two.
bool MustJoin(Table& table, LinkList& across, BaseTableHVLine* first, BaseTableHVLine* second) {
  if (first == second || first->GetPosition() != second->GetPosition()) return false;
  if (table.IsBorderLine(first) && table.IsBorderLine(second)) return false;
  int a = 0, e = 0, c = 0, f = 0;
  first->GetExtent(a, e);
  second->GetExtent(c, f);
  if (a >= e || c >= f) return false;
  if (std::max(a, c) < std::min(e, f)) return true;
  if (c != e) return false;
  return !Reaches(across, e, first->GetPosition(), true) ||
         !Reaches(across, e, first->GetPosition(), false);
}

/// Joins two collinear rulings into the border, or else into the earlier ruling of the list;
/// the one kept runs from the lower of the two low ends to the higher of the two high ends.
BaseTableHVLine* Join(Table& table, LinkList& list, BaseTableHVLine* first,
                      BaseTableHVLine* second) {
  BaseTableHVLine* firstLow = nullptr;
  BaseTableHVLine* firstHigh = nullptr;
  BaseTableHVLine* secondLow = nullptr;
  BaseTableHVLine* secondHigh = nullptr;
  first->GetEnds(firstLow, firstHigh);
  second->GetEnds(secondLow, secondHigh);
  BaseTableHVLine* low = secondLow->GetPosition() < firstLow->GetPosition() ? secondLow : firstLow;
  BaseTableHVLine* high =
      secondHigh->GetPosition() > firstHigh->GetPosition() ? secondHigh : firstHigh;
  const bool keepFirst = table.IsBorderLine(first) || (!table.IsBorderLine(second) &&
                                                       list.IndexOf(first) < list.IndexOf(second));
  BaseTableHVLine* keep = keepFirst ? first : second;
  BaseTableHVLine* gone = keepFirst ? second : first;
  keep->SetEnds(low, high);
  Absorb(table, keep, gone);
  list.Delete(gone);
  return keep;
}

/// Joins the collinear rulings of the list that overlap, or that meet end to end at a point
/// where no ruling across reaches them from one side: the area on that side would otherwise
/// have a side of two rulings, which no cell can be bounded by. Sorted by position and then
/// by extent, only neighbours can need joining. With `around`, only pairs with it (or with
/// what it was joined into) are joined, so that no ruling a caller holds but the given one
/// goes. True when any were joined.
bool JoinPieces(Table& table, LinkList& list, LinkList& across, const BaseTableHVLine* around) {
  std::vector<BaseTableHVLine*> lines;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    auto* line = static_cast<BaseTableHVLine*>(o);
    if (around != nullptr && line->GetPosition() != around->GetPosition()) continue;
    BaseTableHVLine* a = nullptr;
    BaseTableHVLine* b = nullptr;
    line->GetEnds(a, b);
    if (a != nullptr && b != nullptr) lines.push_back(line);
  }
  const auto low = [](BaseTableHVLine* line) {
    int a = 0, e = 0;
    line->GetExtent(a, e);
    return a;
  };
  const auto high = [](BaseTableHVLine* line) {
    int a = 0, e = 0;
    line->GetExtent(a, e);
    return e;
  };
  std::stable_sort(lines.begin(), lines.end(), [&](BaseTableHVLine* a, BaseTableHVLine* b) {
    return a->GetPosition() != b->GetPosition() ? a->GetPosition() < b->GetPosition()
                                                : low(a) < low(b);
  });
  bool joined = false;
  BaseTableHVLine* current = nullptr;
  for (BaseTableHVLine* next : lines) {
    if (current == nullptr || current->GetPosition() != next->GetPosition() ||
        low(next) > high(current)) {
      current = next;
    } else if ((around == nullptr || current == around || next == around) &&
               MustJoin(table, across, current, next)) {
      const bool focus = current == around || next == around;
      current = Join(table, list, current, next);
      if (focus) around = current;
      joined = true;
    } else if (high(next) > high(current)) {
      current = next;
    }
  }
  return joined;
}

}  // namespace

/// Joins the collinear pieces that overlap or meet without a crossing on one side, then
/// repairs the cells that now share their four rulings.
void Table::JoinCollinearPieces(FontData* fonts, const BaseTableHVLine* around) {
  // `around` may be joined away: look at it before anything is joined.
  const bool horizontal = around == nullptr || around->IsHorizontal();
  const bool vertical = around == nullptr || around->IsVertical();
  bool joined = false;
  if (horizontal) joined = JoinPieces(*this, hLines, vLines, around);
  if (vertical) joined = JoinPieces(*this, vLines, hLines, around) || joined;
  if (joined) RepairCells(fonts);
}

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
    table.JoinCollinearPieces(fonts);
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
  table.JoinCollinearPieces(fonts);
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
    JoinCollinearPieces(fonts);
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
    JoinCollinearPieces(fonts);
    SplitCellsByLines(fonts);
  } else {
    MarkLineDeleted(line);
    FinishDelete(fonts);
  }
}

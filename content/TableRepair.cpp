// Deleting rulings with everything that hangs on them, and the passes that bring the cells back
// into line with the grid: splitting cells a ruling now crosses and repairing cells whose
// rulings are gone or no longer reach them.
#include <algorithm>
#include <vector>

#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace {

bool EndsOn(BaseTableHVLine* line, BaseTableHVLine* end) {
  BaseTableHVLine* a = nullptr;
  BaseTableHVLine* b = nullptr;
  line->GetEnds(a, b);
  return a == end || b == end;
}

bool UsesRuling(TableDLine* d, BaseTableHVLine* line) {
  TableVLine* v1 = nullptr;
  TableHLine* h1 = nullptr;
  TableVLine* v2 = nullptr;
  TableHLine* h2 = nullptr;
  d->GetCorners(v1, h1, v2, h2);
  return line == v1 || line == h1 || line == v2 || line == h2;
}

// Both ends count as inside: an extent of 0 to 100 holds 0 and 100.
bool Inside(BaseTableHVLine* line, int position) {
  int a = 0, b = 0;
  line->GetExtent(a, b);
  return a <= position && position <= b;
}

/// The displayed text has a laid-out word, up to the last fitting one, before the position on
/// the axis (y for a horizontal ruling, x for a vertical one).
bool TextBefore(TableFrame* cell, bool horizontal, int position) {
  FrameText* text = cell->GetText();
  // With no text the answer is true, so SplitCellsByLines keeps the top or left part of such a
  // cell.
  if (text == nullptr) return true;
  // Bounded by both values: a last fitting index of 7 with 5 words gives 4. With no words it is at
  // most -1, the loop does not run and the answer is false.
  const std::int32_t last = std::min(cell->GetLastFitIndex(), text->GetCount() - 1);
  for (std::int32_t i = 0; i <= last; ++i) {
    int x = 0, y = 0;
    text->GetWord(i)->GetPosition(x, y);
    if ((horizontal ? y : x) < position) return true;
  }
  return false;
}

std::int32_t WordCount(TableFrame* cell) {
  FrameText* text = cell->GetText();
  return text != nullptr ? text->GetCount() : 0;
}

// Compares the ruling pointers, not positions: cells on different rulings at the same place do not
// count as duplicates.
bool SameLines(TableFrame* a, TableFrame* b) {
  TableVLine* l[2] = {};
  TableHLine* t[2] = {};
  TableVLine* r[2] = {};
  TableHLine* m[2] = {};
  a->GetBoundLines(l[0], t[0], r[0], m[0]);
  b->GetBoundLines(l[1], t[1], r[1], m[1]);
  return l[0] == l[1] && t[0] == t[1] && r[0] == r[1] && m[0] == m[1];
}

// Finds one cell to drop per call, or null when no two cells share their rulings. With 3 words in
// the earlier cell and 5 in the later, the earlier is returned. The caller removes it and searches
// again from the start, so no walk runs on over a removed cell.
TableFrame* DuplicateLoser(LinkList& cells) {
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o))
    for (Object* p = cells.Next(o); p != nullptr; p = cells.Next(p)) {
      auto* a = static_cast<TableFrame*>(o);
      auto* b = static_cast<TableFrame*>(p);
      if (SameLines(a, b)) return WordCount(b) > WordCount(a) ? a : b;
    }
  return nullptr;
}

}  // namespace

void Table::MarkHLineDeleted(TableHLine* line) { MarkLineDeleted(line); }

void Table::MarkVLineDeleted(TableVLine* line) { MarkLineDeleted(line); }

// The cascade runs on a work list: a chain of rulings each ending on the one before can be as
// long as a record makes it, and must not cost a stack frame per ruling.
void Table::MarkLineDeleted(BaseTableLine* first) {
  if (first == nullptr) return;
  // A diagonal is deleted at once, with no mark and no cascade, since rulings end on other rulings
  // and not on diagonals.
  if (first->IsDiagonal()) {
    DeleteDLine(static_cast<TableDLine*>(first));
    return;
  }
  std::vector<BaseTableHVLine*> work{static_cast<BaseTableHVLine*>(first)};
  while (!work.empty()) {
    BaseTableHVLine* line = work.back();
    work.pop_back();
    // A ruling can be pushed twice, once for each end, and the mark drops the second visit.
    // Borders are never marked, so the cascade stops at them; each ruling is marked at most once,
    // which makes the loop end.
    if (line->HasDeleteMark() || IsBorderLine(line)) continue;
    // Only a mark: the ruling stays in its list until FinishDelete, so cells and other rulings can
    // still refer to it meanwhile.
    line->SetDeleteMark();
    // A ruling ends on rulings of the other direction, so only that list needs searching.
    LinkList& across = line->IsHorizontal() ? vLines : hLines;
    for (Object* o = across.First(); o != nullptr; o = across.Next(o)) {
      auto* other = static_cast<BaseTableHVLine*>(o);
      if (!other->HasDeleteMark() && EndsOn(other, line)) work.push_back(other);
    }
    Object* o = dLines.First();
    while (o != nullptr) {
      // The successor is taken before the deletion, after which the object can no longer be asked
      // for it.
      Object* next = dLines.Next(o);
      if (UsesRuling(static_cast<TableDLine*>(o), line)) dLines.Delete(o);
      o = next;
    }
  }
}

void Table::DeleteDLine(TableDLine* line) { dLines.Delete(line); }

// Closes any round of marking. Cells are moved off marked rulings first, those still on one are
// removed next, and the rulings themselves go last, when no cell points at them any more.
void Table::FinishDelete(FontData* fonts) {
  RepairCells(fonts);
  // A cell left on a marked ruling (no replacement found) would point at a deleted ruling.
  Object* o = cells.First();
  while (o != nullptr) {
    Object* next = cells.Next(o);
    auto* cell = static_cast<TableFrame*>(o);
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    cell->GetBoundLines(l, t, r, b);
    for (BaseTableLine* line : {static_cast<BaseTableLine*>(l), static_cast<BaseTableLine*>(t),
                                static_cast<BaseTableLine*>(r), static_cast<BaseTableLine*>(b)})
      if (line != nullptr && line->HasDeleteMark()) {
        RemoveCell(cell);
        // The cell is gone after RemoveCell, so its other bounds need no look.
        break;
      }
    o = next;
  }
  for (LinkList* list : {&hLines, &vLines}) {
    o = list->First();
    while (o != nullptr) {
      Object* next = list->Next(o);
      if (static_cast<BaseTableLine*>(o)->HasDeleteMark()) list->Delete(o);
      o = next;
    }
  }
}

// Marking leaves the ruling lists as they are, so these walks need no saved successor. It can
// delete diagonals, though, which is why dLines is walked only afterwards.
void Table::DeleteLinesInRect(int x1, int y1, int x2, int y2, FontData* fonts) {
  for (LinkList* list : {&hLines, &vLines})
    for (Object* o = list->First(); o != nullptr; o = list->Next(o))
      if (static_cast<BaseTableLine*>(o)->LiesInRect(x1, y1, x2, y2))
        MarkLineDeleted(static_cast<BaseTableLine*>(o));
  Object* o = dLines.First();
  while (o != nullptr) {
    Object* next = dLines.Next(o);
    if (static_cast<BaseTableLine*>(o)->LiesInRect(x1, y1, x2, y2)) dLines.Delete(o);
    o = next;
  }
  FinishDelete(fonts);
}

// Keeps a ruling only if both its ends exist and reach its position; borders are passed over by
// MarkLineDeleted. A horizontal ruling at y 50 goes when one of its ends runs from 60 to 200.
void Table::PruneLines(FontData* fonts) {
  for (LinkList* list : {&hLines, &vLines})
    for (Object* o = list->First(); o != nullptr; o = list->Next(o)) {
      auto* line = static_cast<BaseTableHVLine*>(o);
      BaseTableHVLine* a = nullptr;
      BaseTableHVLine* b = nullptr;
      line->GetEnds(a, b);
      if (a == nullptr || b == nullptr || !Inside(a, line->GetPosition()) ||
          !Inside(b, line->GetPosition()))
        MarkLineDeleted(line);
    }
  Object* o = dLines.First();
  while (o != nullptr) {
    Object* next = dLines.Next(o);
    TableVLine* v1 = nullptr;
    TableHLine* h1 = nullptr;
    TableVLine* v2 = nullptr;
    TableHLine* h2 = nullptr;
    static_cast<TableDLine*>(o)->GetCorners(v1, h1, v2, h2);
    // Each corner is the crossing of a vertical and a horizontal ruling, and the diagonal stays
    // only if both rulings reach both crossings.
    if (!Inside(h1, v1->GetPosition()) || !Inside(h2, v2->GetPosition()) ||
        !Inside(v1, h1->GetPosition()) || !Inside(v2, h2->GetPosition()))
      dLines.Delete(o);
    o = next;
  }
  FinishDelete(fonts);
}

// A cell crossed by a ruling is cut down to the side where its text starts; no cell is made here
// for the other side.
void Table::SplitCellsByLines(FontData* fonts) {
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
    auto* cell = static_cast<TableFrame*>(o);
    if (!cell->HasAllBoundLines()) continue;
    bool changed = false;
    for (bool horizontal : {true, false}) {
      LinkList& list = horizontal ? hLines : vLines;
      for (Object* p = list.First(); p != nullptr; p = list.Next(p)) {
        auto* line = static_cast<BaseTableHVLine*>(p);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Read again for each ruling, as an earlier one may already have moved a side of the cell.
        cell->GetRect(x1, y1, x2, y2);
        const int low = horizontal ? y1 : x1;
        const int high = horizontal ? y2 : x2;
        const int position = line->GetPosition();
        // Strict on both sides: for a cell from 0 to 100, rulings at 0 and 100 are its own edges
        // and are passed over, while one at 40 cuts it.
        if (position <= low || position >= high) continue;
        int a = 0, b = 0;
        line->GetExtent(a, b);
        // The ruling must span the whole width or height of the cell. Across a cell from 0 to 100,
        // one running from 0 to 60 does not cut it.
        if (a > (horizontal ? x1 : y1) || b < (horizontal ? x2 : y2)) continue;
        TableVLine* l = nullptr;
        TableHLine* t = nullptr;
        TableVLine* r = nullptr;
        TableHLine* m = nullptr;
        cell->GetBoundLines(l, t, r, m);
        // True makes the ruling the new bottom or right bound, false the new top or left one.
        const bool first = TextBefore(cell, horizontal, position);
        if (horizontal)
          (first ? m : t) = static_cast<TableHLine*>(line);
        else
          (first ? r : l) = static_cast<TableVLine*>(line);
        cell->SetBoundLines(l, t, r, m);
        changed = true;
      }
    }
    // One layout after both directions are done, instead of one per ruling.
    if (changed) cell->Layout(fonts, true);
  }
}

// Empty cells go first so that they are not repaired. The duplicate search comes last, because
// moving bounds to replacement rulings can put two cells on the same four.
void Table::RepairCells(FontData* fonts) {
  Object* o = cells.First();
  while (o != nullptr) {
    Object* next = cells.Next(o);
    if (static_cast<TableFrame*>(o)->IsEmpty()) RemoveCell(static_cast<TableFrame*>(o));
    o = next;
  }
  for (o = cells.First(); o != nullptr; o = cells.Next(o)) {
    auto* cell = static_cast<TableFrame*>(o);
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    cell->GetBoundLines(l, t, r, b);
    // Taken once, before any bound changes, so all four sides are judged against the same
    // rectangle.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cell->GetRect(x1, y1, x2, y2);
    // Lost: marked, or no longer overlapping the side between lo and hi.
    const auto lost = [](BaseTableHVLine* line, int lo, int hi) {
      int a = 0, e = 0;
      line->GetExtent(a, e);
      return line->HasDeleteMark() || e <= lo || a >= hi;
    };
    // The unmarked ruling of the list overlapping lo..hi nearest to the position on its side.
    const auto replace = [](LinkList& list, int lo, int hi, int position, bool above,
                            BaseTableHVLine* keep) {
      BaseTableHVLine* best = nullptr;
      for (Object* p = list.First(); p != nullptr; p = list.Next(p)) {
        auto* line = static_cast<BaseTableHVLine*>(p);
        if (line->HasDeleteMark()) continue;
        int a = 0, e = 0;
        line->GetExtent(a, e);
        // A side of zero length also accepts a ruling that merely touches it: at 50, a ruling from
        // 50 to 100 fails the strict test but passes this one.
        const bool overlaps = lo == hi ? (a <= lo && e >= hi) : (a < hi && e > lo);
        if (!overlaps) continue;
        const int at = line->GetPosition();
        if (above ? at > position : at < position) continue;
        if (best == nullptr || (above ? at > best->GetPosition() : at < best->GetPosition()))
          best = line;
      }
      return best != nullptr ? best : keep;
    };
    if (lost(t, x1, x2)) t = static_cast<TableHLine*>(replace(hLines, x1, x2, y1, true, t));
    if (lost(b, x1, x2)) b = static_cast<TableHLine*>(replace(hLines, x1, x2, y2, false, b));
    if (lost(l, y1, y2)) l = static_cast<TableVLine*>(replace(vLines, y1, y2, x1, true, l));
    if (lost(r, y1, y2)) r = static_cast<TableVLine*>(replace(vLines, y1, y2, x2, false, r));
    cell->SetBoundLines(l, t, r, b);
    cell->Layout(fonts, true);
  }
  // Two cells on the same four rulings: the one with fewer words goes, the later on a tie.
  for (TableFrame* loser = DuplicateLoser(cells); loser != nullptr; loser = DuplicateLoser(cells))
    RemoveCell(loser);
}

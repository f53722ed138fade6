// The ruling operations of the editors over the tables of a page: in a rectangle, on rulings
// picked by a hit test (each handled by its own table), and the distance between two rulings.
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"
#include "content/TableList.h"

// Passes ruling and fill operations on to the tables that own the rulings. The rectangle
// operations walk the list and let each table pick its own rulings, some skipping tables wholly
// outside first. The operations on picked rulings skip the walk and reach the table through the
// ruling's GetTable. Deleting picked rulings works in two stages, marking and then finishing, and
// MoveLineBetween moves either one ruling or a whole table, depending on whether the two rulings
// share a table.
void TableList::DeleteLinesInRect(int x1, int y1, int x2, int y2, FontData* fonts) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    t->DeleteLinesInRect(x1, y1, x2, y2, fonts);
}

void TableList::ToggleHiddenInRect(int x1, int y1, int x2, int y2) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    t->ToggleHiddenInRect(x1, y1, x2, y2);
}

void TableList::SetLineAttributesInRect(int x1, int y1, int x2, int y2, int width, int style,
                                        std::int32_t colour) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    t->SetLineAttributesInRect(x1, y1, x2, y2, width, style, colour);
}

void TableList::SetLineWidthInRect(int x1, int y1, int x2, int y2, int value) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    t->SetLineWidthInRect(x1, y1, x2, y2, value);
}

void TableList::SetLineStyleInRect(int x1, int y1, int x2, int y2, int value) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    t->SetLineStyleInRect(x1, y1, x2, y2, value);
}

void TableList::SetLineColorInRect(int x1, int y1, int x2, int y2, std::int32_t value) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    t->SetLineColorInRect(x1, y1, x2, y2, value);
}

void TableList::SetDLineFillsInRect(int x1, int y1, int x2, int y2, int pattern, int mode,
                                    std::int32_t colour) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    t->SetDLineFillsInRect(x1, y1, x2, y2, pattern, mode, colour);
}

// A table that merely reaches the rectangle passes the first test, but only its cells that lie in
// the rectangle are filled. On a false return the tables already handled keep their new fill.
bool TableList::SetFillInRect(int x1, int y1, int x2, int y2, int pattern, int mode,
                              std::int32_t colour) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    if (t->IsOutsideRect(x1, y1, x2, y2)) continue;
    // Must come before the walk over the cells: a grid area without a cell has nothing to hold a
    // fill and would be passed over.
    if (!t->RebuildCells()) return false;
    LinkList& cells = t->GetCells();
    for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
      auto* cell = static_cast<TableFrame*>(o);
      if (cell->LiesInRect(x1, y1, x2, y2)) cell->SetFill(pattern, mode, colour);
    }
  }
  return true;
}

void TableList::DistributeHLines(int x1, int y1, int x2, int y2, int step, FontData* fonts) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    if (!t->IsOutsideRect(x1, y1, x2, y2)) t->DistributeHLines(x1, y1, x2, y2, step, fonts);
}

void TableList::DistributeVLines(int x1, int y1, int x2, int y2, int step, FontData* fonts) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    if (!t->IsOutsideRect(x1, y1, x2, y2)) t->DistributeVLines(x1, y1, x2, y2, step, fonts);
}

bool TableList::EraseHSegmentsInRect(int x1, int y1, int x2, int y2, FontData* fonts) {
  // The erase sits behind the outside test, so a table the rectangle does not reach is neither
  // changed nor able to fail the call. Erasures made before a failure stay.
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    if (!t->IsOutsideRect(x1, y1, x2, y2) && !t->EraseHSegmentsInRect(x1, y1, x2, y2, fonts))
      return false;
  return true;
}

bool TableList::EraseVSegmentsInRect(int x1, int y1, int x2, int y2, FontData* fonts) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    if (!t->IsOutsideRect(x1, y1, x2, y2) && !t->EraseVSegmentsInRect(x1, y1, x2, y2, fonts))
      return false;
  return true;
}

void TableList::SnapNumberedLines(int position, FontData* fonts) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    t->SnapNumberedLines(position, fonts);
}

void TableList::ToggleHiddenLines(TableHLine* h, TableVLine* v, TableDLine* d) {
  // The casts give the three pointers one common type, which the braced list needs. A null pointer
  // stays null through the cast and is skipped.
  for (BaseTableLine* line : {static_cast<BaseTableLine*>(h), static_cast<BaseTableLine*>(v),
                              static_cast<BaseTableLine*>(d)})
    if (line != nullptr) line->GetTable()->ToggleHidden(line);
}

void TableList::DeleteLines(TableHLine* h, TableVLine* v, TableDLine* d, FontData* fonts) {
  // The diagonal goes first: marking a ruling it stands on would already have deleted it.
  if (d != nullptr) d->GetTable()->DeleteDLine(d);
  // The tables are looked up before any marking, so the finishing steps below need only these
  // pointers and never go back to the rulings.
  Table* hTable = h != nullptr ? h->GetTable() : nullptr;
  Table* vTable = v != nullptr ? v->GetTable() : nullptr;
  // Both rulings are marked before either table is finished, so a table holding both is finished
  // once, with both marks in place.
  if (h != nullptr) hTable->MarkHLineDeleted(h);
  if (v != nullptr) vTable->MarkVLineDeleted(v);
  if (hTable != nullptr) hTable->FinishDelete(fonts);
  // When both rulings belong to one table, the call above has already finished it; a second table
  // gets its own call.
  if (vTable != nullptr && vTable != hTable) vTable->FinishDelete(fonts);
}

// The ruling must not be null here or in the three setters below, unlike in ToggleHiddenLines,
// where null means nothing was picked.
void TableList::SetLineAttributes(BaseTableLine* line, int width, int style, std::int32_t colour) {
  line->GetTable()->SetLineAttributes(line, width, style, colour);
}

void TableList::SetLineWidth(BaseTableLine* line, int value) {
  line->GetTable()->SetLineWidth(line, value);
}

void TableList::SetLineStyle(BaseTableLine* line, int value) {
  line->GetTable()->SetLineStyle(line, value);
}

void TableList::SetLineColor(BaseTableLine* line, std::int32_t value) {
  line->GetTable()->SetLineColor(line, value);
}

void TableList::MoveLineBetween(BaseTableHVLine* a, BaseTableHVLine* b, int distance, bool aMoves,
                                FontData* fonts) {
  // One horizontal and one vertical ruling have positions on different axes, so no distance
  // between them could be set.
  if (a == nullptr || b == nullptr || a->IsHorizontal() != b->IsHorizontal()) return;
  BaseTableHVLine* moving = aMoves ? a : b;
  // The target is measured from the ruling that stays. With A at 100, B at 180 and a distance of
  // 50, A goes to 130 when it moves, otherwise B goes to 150.
  const int position = aMoves ? b->GetPosition() - distance : a->GetPosition() + distance;
  Table* table = moving->GetTable();
  // Inside one table only the ruling can move, since shifting the whole table would carry both
  // along and leave their distance unchanged.
  if (a->GetTable() == b->GetTable()) {
    table->MoveLine(moving, position, fonts);
    return;
  }
  // The signed shift that brings the ruling to its target: A going from 100 to 130 moves its table
  // by 30. A horizontal ruling's position is a y value, so its table moves vertically; a vertical
  // ruling's table moves sideways.
  const int d = position - moving->GetPosition();
  if (moving->IsHorizontal())
    table->Move(0, d, fonts);
  else
    table->Move(d, 0, fonts);
}

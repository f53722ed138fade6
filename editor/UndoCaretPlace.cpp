/*
 * Remembers the caret's place by kind and ruling pointers, which are compared by address and not
 * followed here.
 */
#include "editor/UndoCaretPlace.h"

void UndoCaretPlace::NoteText(int textKind) {
  // Drops an earlier cell, whose table and rulings would otherwise still match.
  Clear();
  kind = textKind;
}

void UndoCaretPlace::NoteCell(int textKind, Table* cellTable, TableVLine* cellLeft,
                              TableHLine* cellTop, TableVLine* cellRight, TableHLine* cellBottom) {
  // Sets each field, so no Clear is needed first.
  kind = textKind;
  table = cellTable;
  left = cellLeft;
  top = cellTop;
  right = cellRight;
  bottom = cellBottom;
}

bool UndoCaretPlace::IsOnRulings(const TableVLine* cellLeft, const TableHLine* cellTop,
                                 const TableVLine* cellRight, const TableHLine* cellBottom) const {
  // Without a table no cell is the caret's, not even one on null rulings.
  return table != nullptr && cellLeft == left && cellTop == top && cellRight == right &&
         cellBottom == bottom;
}

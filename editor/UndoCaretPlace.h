// Where the caret stood when an undo or redo began: the kind of its text and, in a cell, the
// table and the four rulings around the cell. The step replaces the texts, so the caret finds
// its way back by this place rather than by the text it stood in.
#pragma once

class Table;
class TableVLine;
class TableHLine;

class UndoCaretPlace {
 public:
  /// No caret.
  void Clear() { *this = UndoCaretPlace{}; }
  /// A caret in a text of `kind` that is not a cell, or in a cell not known.
  void NoteText(int textKind);
  /// A caret in the cell of `cellTable` bounded by the four rulings.
  void NoteCell(int textKind, Table* cellTable, TableVLine* cellLeft, TableHLine* cellTop,
                TableVLine* cellRight, TableHLine* cellBottom);

  /// The kind of the caret's text; 0 without a caret.
  int GetKind() const { return kind; }
  /// The table of the caret's cell; null outside a cell.
  Table* GetTable() const { return table; }
  /// Whether a cell of the noted table on these rulings is the caret's cell.
  bool IsOnRulings(const TableVLine* cellLeft, const TableHLine* cellTop,
                   const TableVLine* cellRight, const TableHLine* cellBottom) const;

 private:
  int kind = 0;
  Table* table = nullptr;
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
};

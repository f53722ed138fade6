// Where a point falls among a page's tables: the table, the cell holding it (null when the
// four rulings around the point enclose no cell yet) and those rulings, with the smaller side
// of the cell's box.
#pragma once

class Table;
class TableFrame;
class TableHLine;
class TableVLine;

struct CellHit {
  Table* table = nullptr;
  TableFrame* cell = nullptr;
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
  int size = 0;
};

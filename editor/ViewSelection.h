// What the last press of a mouse tool selected on the page: the table, ruling, cell, figure
// piece or object the later steps of its mode (the release, a dialog, a repeat) work on.
// Kept by the page-content view as one value; the pointers are the page's, never owned.
#pragma once

class BaseGraph;
class BaseTableHVLine;
class BaseTableLine;
class GroupGraph;
class ImageData;
class Object;
class OleObject;
class Table;
class TableDLine;
class TableFrame;
class TableHLine;
class TableVLine;
class ZVFile;

struct ViewSelection {
  Table* table = nullptr;
  TableHLine* hLine = nullptr;
  TableVLine* vLine = nullptr;
  TableDLine* dLine = nullptr;
  TableFrame* cell = nullptr;
  BaseGraph* piece = nullptr;
  GroupGraph* group = nullptr;
  int handle = 0;  ///< the handle of `piece` a shape change drags
  ImageData* image = nullptr;
  ZVFile* graphFile = nullptr;
  OleObject* oleObject = nullptr;

  /// Nothing selected.
  void Clear() { *this = ViewSelection{}; }
  /// The straight ruling: the horizontal one when both are set, else the vertical one or null.
  BaseTableHVLine* Ruling() const;
  /// The table line: horizontal, vertical or diagonal, in that order; null without one.
  BaseTableLine* TableLine() const;
  /// The list kind (undo_family::ListKind) of the selected object, in the order table,
  /// figure, OLE object, image, graphic file; -1 when no object is selected.
  int ObjectKind() const;
  /// The selected object of that kind; null when none is selected.
  Object* AnyObject() const;

  friend bool operator==(const ViewSelection&, const ViewSelection&) = default;
};

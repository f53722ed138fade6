/*
 * Answers questions about the selection from its pointers, testing them in a fixed order so that
 * the first one set decides.
 */
#include "editor/ViewSelection.h"

#include "content/BaseTableHVLine.h"
#include "content/GroupGraph.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableHLine.h"
#include "content/TableVLine.h"
#include "editor/UndoFamily.h"
#include "render/ImageData.h"
#include "render/ZVFile.h"
#include "text/OleObject.h"

// A selected diagonal is left out, so null can also mean that only dLine is set. The casts give
// both branches one common type.
BaseTableHVLine* ViewSelection::Ruling() const {
  return hLine != nullptr ? static_cast<BaseTableHVLine*>(hLine)
                          : static_cast<BaseTableHVLine*>(vLine);
}

BaseTableLine* ViewSelection::TableLine() const {
  if (hLine != nullptr) return hLine;
  if (vLine != nullptr) return vLine;
  return dLine;
}

// Returns an undo_family list kind, or -1 for no object.
int ViewSelection::ObjectKind() const {
  if (table != nullptr) return undo_family::kTables;
  if (group != nullptr) return undo_family::kFigures;
  if (oleObject != nullptr) return undo_family::kOleObjects;
  if (image != nullptr) return undo_family::kImages;
  if (graphFile != nullptr) return undo_family::kGraphFiles;
  return -1;
}

// Must test in the same order as ObjectKind, so that kind and pointer describe the same object.
Object* ViewSelection::AnyObject() const {
  if (table != nullptr) return table;
  if (group != nullptr) return group;
  if (oleObject != nullptr) return oleObject;
  if (image != nullptr) return image;
  return graphFile;
}

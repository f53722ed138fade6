// The view's side of its drawing and conversion modes (ContentShapeModes.cpp), and the undo
// records of new elements that those modes, the adjustment modes and placing share.
#include <memory>

#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentShapeModes.h"
#include "text/UndoList.h"

ContentShapeModes& ContentEditView::ShapeModes() {
  if (!shapeModes) shapeModes = std::make_unique<ContentShapeModes>(*this);
  return *shapeModes;
}

ConnectGraph* ContentEditView::GetPendingPolygon() const {
  return shapeModes ? shapeModes->GetPendingPolygon() : nullptr;
}

void ContentEditView::CommitPendingGraph() { ShapeModes().CommitPendingGraph(); }

// --- undo records of new elements ----------------------------------------------------------------

// The record on top is compared, so that a record is taken back only while it is still on top.
Object* ContentEditView::OpenAddRecord(int command, int kind) {
  Object* before = GetUndoList().First();
  RecordUndo(static_cast<unsigned>(command), kind);
  Object* after = GetUndoList().First();
  return after != before ? after : nullptr;
}

// Taking back only the record OpenAddRecord opened keeps a later undo from deleting an
// element made before it.
void ContentEditView::CancelAddRecord(Object* record) {
  if (record != nullptr && GetUndoList().First() == record) CancelUndoRecord();
}

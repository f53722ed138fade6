// The form view's own drawing tools beside the shared ones: another form combined into this
// one where the mouse puts it, and the field name cleared from a pressed cell.
#include "base/Error.h"
#include "content/TableFrame.h"
#include "editor/ui/MoveBoxPuller.h"
#include "formeditor/ui/QrnEditView.h"

void QrnEditView::StartCombining(const std::string& path) {
  combinePath = path;
  SetMode(kCombineForms);
}

// What waits to be placed comes first. Then the other form's bounds follow the pointer from
// its first move; a file that is no form shows why and the tool ends.
bool QrnEditView::PickUpPendingElement(int x, int y) {
  if (ContentEditView::PickUpPendingElement(x, y)) return true;
  if (GetMode() != kCombineForms) return false;
  int box[4] = {};
  ClearError();
  if (!QRNFileData::Probe(combinePath.c_str(), box[0], box[1], box[2], box[3])) {
    static_cast<void>(ShowError());
    SetMode(kTextEditing);
    return true;
  }
  SetTracker(new MoveBoxPuller(this, box[0], box[1], box[2], box[3], x, y), x, y);
  return true;
}

bool QrnEditView::FinishOtherDrag(int count, const int* xs, const int* ys, bool& contentChanged) {
  if (GetMode() == kCombineForms) {
    contentChanged = count > 1 && CombineForm(xs[1] - xs[0], ys[1] - ys[0]);
    SetMode(kTextEditing);
    return false;
  }
  if (GetMode() == kClearFieldName) {
    contentChanged = ClearPressedFieldName();
    return false;
  }
  if (GetMode() == kFieldInfo) {
    EditFieldInfo(Selection().cell);
    return false;
  }
  return ContentEditView::FinishOtherDrag(count, xs, ys, contentChanged);
}

bool QrnEditView::CombineForm(int dx, int dy) {
  RecordUndo(kCombineForms);
  ClearError();
  const bool read = form.ReadFromFile(combinePath.c_str(), dx, dy);
  if (!read) CancelUndoRecord();
  static_cast<void>(ShowError());
  InvalidatePage(0, 0, kWholeView, kWholeView);
  return read;
}

bool QrnEditView::ClearPressedFieldName() {
  if (Selection().cell == nullptr) return false;
  GetRepeatRecord() = RepeatRecord{};
  GetRepeatRecord().command = kClearFieldName;
  RecordUndo(kClearFieldName, kCellStream, 0, Selection().cell);
  const bool named = !Selection().cell->GetName().empty();
  static_cast<void>(Selection().cell->SetName(""));
  // A cell showing its name while it is edited shows the empty name at once.
  if (cellTextKind == 1 && Caret().InCellText() && Caret().cell == Selection().cell)
    SetCellTextKind(1);
  return named;
}

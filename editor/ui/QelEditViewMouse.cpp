// The mouse in the document view: what only it has of the page-content view's dispatch -
// print preview in the mode, text drags and the signing hand-over's right button.
#include <string>

#include "content/DocData.h"
#include "editor/ui/QelEditView.h"
#include "platform/MessageBox.h"
#include "text/UndoList.h"

// Switches the mouse mode and completes text drags, double clicks and right clicks for this view.
// A mode change ends the old mode, shows the new status text and only then stores the mode; the
// right button goes by openMode instead.
void QelEditView::SetMode(int mode) {
  if (printPreview && mode == kTextEditing) mode = kPrintPreviewMove;
  if (mode != GetMode()) LeaveMode();
  std::string text;
  // A mode that ModeStatus refuses reaches neither the status pane nor MouseTools().
  if (!ModeStatus(mode, text)) return;
  if (printPreview) text = PrintPreviewStatus(mode, text);
  ShowStatus(kModePane, text.c_str());
  MouseTools().mode = mode;
}

void QelEditView::PressText(int px, int py, unsigned keyFlags) {
  static_cast<void>(ClickText(px, py, 1, keyFlags));
}

void QelEditView::DeleteEmptyCells() {
  TableFrame* editedCell = Caret().InCellText() ? Caret().cell : nullptr;
  document.GetGraphicLayer().RemoveEmptyCells(editedCell);
}

DocData* QelEditView::GetOrAddPageContent() { return document.GetOrAddPageGraphics(currentPage); }

void QelEditView::ReleaseText(int x, int y, bool withTracker, bool& textMoved) {
  // An active text drag is finished even when the release comes without a tracker; otherwise
  // textMoved stays as the caller set it.
  if (withTracker || MouseTools().textDragActive) FinishTextDrag(x, y, withTracker, textMoved);
}

void QelEditView::DoubleClickOther(bool& textMoved, bool& contentChanged) {
  if (GetMode() == kTextEditing) textMoved = PlaceMarkedText();
  ContentEditView::DoubleClickOther(textMoved, contentChanged);
}

bool QelEditView::ContextMenuAllowed() {
  // Cancel keeps the signing view open. OK sets openMode and the no-save request before CloseView,
  // and no menu follows either answer.
  if (openMode == kModeSignImages) {
    if (platform::ShowMessageBox("是否取消用印？", "注意",
                                 platform::MB_OKCANCEL | platform::MB_ICONQUESTION) !=
        platform::IDOK)
      return false;
    openMode = kModeClose;
    request.noSaveRequest = true;
    CloseView();
    return false;
  }
  return openMode == kModeNormal;
}

// The form's side of undo and redo (which the page-content view carries out over the form's
// one page), and clearing the form as one undo step.
#include "base/ui/Prompts.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "formeditor/ui/QrnEditView.h"
#include "text/UndoList.h"

void QrnEditView::FindFormUndoCommands() {
  FindUndoCommands();
  Responses.AddCommand(kClearAll, [this] { CmClearAll(); });
}

void QrnEditView::ApplyUndoLevels() { GetUndoList().SetLevels(settings.undoLevel); }

void QrnEditView::ClearContentSelections() {
  form.ClearTextSelections();
  if (cellTextKind != TableFrame::kPlain)
    form.GetTables().SetCellKind(cellTextKind, form.GetFontTable());
}

void QrnEditView::CmClearAll() {
  if (IsLocked()) return;
  if ((modified || changedSinceSave) &&
      !AskOkCancel(this, "表格資料修改後尚未存檔，\n是否確定要清除全部表格資料？", true))
    return;
  CommitPendingGraph();
  CmEndTextEditing();
  RecordUndo(kClearAll);
  form.Clear();
  // A cleared form has nothing to save; undo brings the content back and marks it modified.
  modified = false;
  changedSinceSave = false;
  Invalidate(false);
}

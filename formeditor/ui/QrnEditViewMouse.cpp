// The mouse in the form view: the page-content view's dispatch and table modes over the
// form's one page, with the form's own modes, its context menu and its cell picks.
#include "base/Error.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "editor/CommandIds.h"
#include "formeditor/FormMouseModes.h"
#include "formeditor/ui/QrnEditView.h"
#include "text/FrameText.h"

mouse_mode::Row QrnEditView::ModeRow(int mode) const { return form_mouse_mode::Find(mode); }

bool QrnEditView::IsViewMode(int mode) const { return form_mouse_mode::IsFormMode(mode); }

void QrnEditView::PressText(int px, int py, unsigned keyFlags) {
  if (!ClickText(px, py, 1, keyFlags)) CmEndTextEditing();
}

std::vector<context_menu::Item> QrnEditView::ContextItems(context_menu::Situation situation,
                                                          context_menu::ObjectKind object,
                                                          bool canPaste) const {
  return WithNamePick(situation, context_menu::FormItems(situation, object, canPaste));
}

const char* QrnEditView::CellPickPrompt(int mode) const {
  if (mode == cmd::kCopyCellLayout) return "請在視窗內按下滑鼠右鍵，開始進行排字資訊拷貝";
  if (mode == kSetNames) return "請在視窗內按下滑鼠右鍵，開始輸入欄位名稱";
  return ContentEditView::CellPickPrompt(mode);
}

void QrnEditView::CarryOutCellPick() {
  // The field picks: the names asked and given; the numbers are given already.
  if (GetMode() == kSetNames) {
    FinishNamePick();
    return;
  }
  if (GetMode() == kSetOrders) {
    SetMode(kTextEditing);
    return;
  }
  if (GetMode() != cmd::kCopyCellLayout) {
    ContentEditView::CarryOutCellPick();
    return;
  }
  if (MouseTools().firstPickedCell == nullptr) return;
  MouseTools().firstPickedCell->SetOrderNumber(0);
  form.GetTables().CopyFormatToNumberedCells(MouseTools().firstPickedCell, nullptr,
                                             form.GetFontTable());
  // The edited cell may display another text now, or none.
  if (Caret().InCellText() && Caret().cell != nullptr) {
    FrameText* text = Caret().cell->GetText();
    if (text == nullptr) {
      CmEndTextEditing();
    } else {
      if (text != Caret().text) {
        SetCaretStream(text, kCellStream);
        Caret().index = 0;
      }
      ShowCaret(false);
    }
  }
  MarkModified();
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

// Repeating the last modification and the cell picks: their steps are ContentRepeat's, made on
// first use; the view keeps what others call of it and the prompt a view may word its own way.
#include "editor/CommandIds.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentRepeat.h"

ContentRepeat& ContentEditView::Repeat() {
  if (!repeat) repeat = std::make_unique<ContentRepeat>(*this);
  return *repeat;
}

void ContentEditView::RepeatInRegion(int x1, int y1, int x2, int y2) {
  Repeat().RepeatInRegion(x1, y1, x2, y2);
}

void ContentEditView::CarryOutCellPick() { Repeat().CarryOutCellPick(); }

const char* ContentEditView::CellPickPrompt(int mode) const {
  return mode == cmd::kCopyCellText ? "請在視窗內按下滑鼠右鍵，開始進行框內文字拷貝"
         : mode == cmd::kMergeCellText ? "請在視窗內按下滑鼠右鍵，開始進行框內文字合併"
                                       : "請在視窗內按下滑鼠右鍵，開始複製框內資料";
}

// Text clicks in the text mode: the view's side of its text clicks (ContentTextClicks.cpp),
// taking the marked block away and the layout after marked words moved.
#include "content/LineText.h"
#include "content/TableFrame.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentTextClicks.h"
#include "platform/ui/DragCursor.h"

ContentTextClicks& ContentEditView::TextClicks() {
  if (textClicks == nullptr) textClicks = std::make_unique<ContentTextClicks>(*this);
  return *textClicks;
}

bool ContentEditView::ClickText(int x, int y, int act, unsigned keyFlags) {
  return TextClicks().Click(x, y, act, keyFlags);
}

bool ContentEditView::ClickFieldFrame(int /*x*/, int /*y*/, int /*act*/, bool& /*insideBlock*/,
                                      bool& /*done*/) {
  return false;
}

bool ContentEditView::CaretInsideBlock() { return TextClicks().CaretInsideBlock(); }

void ContentEditView::UnmarkBlock() {
  if (pendingBlock.text == nullptr) return;
  HideSelections();  // forgets the block and draws its highlight off
}

void ContentEditView::ReleaseText(int x, int y, bool withTracker, bool& textMoved) {
  if (withTracker || tools.textDragActive) FinishTextDrag(x, y, withTracker, textMoved);
}

void ContentEditView::FinishTextDrag(int x, int y, bool withTracker, bool& textMoved) {
  TextClicks().FinishTextDrag(x, y, withTracker, textMoved);
}

bool ContentEditView::PlaceMarkedText() { return TextClicks().PlaceMarkedText(); }

bool ContentEditView::MoveMarkedText(int dx, int dy) { return TextClicks().MoveMarkedText(dx, dy); }

void ContentEditView::RelayoutAfterTextMove() {
  if (caretPlace.text == nullptr) return;
  FontData* fonts = GetContentFonts();
  if (caretPlace.InCellText() && caretPlace.cell != nullptr)
    caretPlace.cell->Layout(fonts, false);
  else if (caretPlace.InLineText())
    static_cast<void>(static_cast<LineText*>(caretPlace.text)->LayoutAlongPath(fonts));
  InvalidatePage(0, 0, kWholeView, kWholeView);
  MarkModified();
  platform::SetDragCursor(*this, 0);
}

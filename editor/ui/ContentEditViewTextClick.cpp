// Text clicks in the text mode: the text the user means (a figure's or a cell's; the view adds
// its own kinds), the caret there, marking by dragging, dragging the marked block away, and
// moving marked words inside a free-layout cell.
#include <algorithm>
#include <cstdint>

#include "base/ui/InputPositionDialog.h"
#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "content/DocData.h"
#include "content/GraphData.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/TableFrame.h"
#include "editor/ui/BoundMoveBoxPuller.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/TextMarkPuller.h"
#include "platform/ui/DragCursor.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/WordMarks.h"

namespace {

/// A click this near a figure line (1 mm) means the figure's text.
constexpr int kFigureReach = 10;
/// The writing direction of a cell text whose words sit where they were put.
constexpr int kFreeLayout = 5;
constexpr unsigned kShiftHeld = 0x0004;
constexpr unsigned kControlHeld = 0x0008;

/// first..last narrowed to the run around `at` that holds no generated words.
void NarrowToTypedRun(BaseTextStream& stream, std::int32_t at, std::int32_t& first,
                      std::int32_t& last) {
  std::int32_t lo = std::clamp(at, first, last + 1);
  while (lo > first && !IsGeneratedWord(stream.GetWord(lo - 1))) --lo;
  std::int32_t hi = std::clamp(at, first - 1, last);
  while (hi < last && !IsGeneratedWord(stream.GetWord(hi + 1))) ++hi;
  first = lo;
  last = hi;
}

}  // namespace

// --- the click ---------------------------------------------------------------------------------

bool ContentEditView::ClickText(int x, int y, int act, unsigned keyFlags) {
  tools.textDragActive = false;
  BaseTextStream* before = caretPlace.text;
  bool found = false;
  bool insideBlock = false;
  bool switched = ClickFigureText(x, y, found);
  if (!found) {
    switched = ClickCellText(x, y, found);
    if (switched) switched = PrepareClickedCell();
  }
  if (found && !switched) return false;
  if (found) {
    if (!PlaceCaretAt(before, x, y, act, insideBlock)) return true;
    if ((keyFlags & kShiftHeld) != 0 && caretPlace.InCellText() &&
        static_cast<FrameText*>(caretPlace.text)->GetDirection() == kFreeLayout) {
      StartFreeLayoutMove(x, y);
      return true;
    }
  } else {
    bool done = false;
    if (!ClickFieldFrame(x, y, act, insideBlock, done)) {
      LeaveTextEditing();
      InvalidatePage(0, 0, kWholeView, kWholeView);
      return false;
    }
    if (done || act == 0) return true;
  }
  if (insideBlock) {
    StartBlockDrag(keyFlags);
    return true;
  }
  StartTextMarking(x, y);
  return true;
}

bool ContentEditView::ClickFigureText(int x, int y, bool& found) {
  found = false;
  DocData* page = GetPageContent();
  if (page == nullptr) return false;
  int distance = kFigureReach + 1;
  BaseGraph* piece = page->GetGraphData().FindNearestPiece(x, y, distance);
  if (piece == nullptr || distance > kFigureReach || piece->GetOwner() == nullptr) return false;
  GroupGraph* figure = piece->GetOwner()->GetGroup();
  if (figure == nullptr) return false;
  found = true;
  LineText* text = figure->GetLineText();
  if (text == nullptr && !NewLineText(figure, text)) return false;
  caretPlace.cell = nullptr;
  SetCaretStream(text, kLineStream);
  return true;
}

bool ContentEditView::PlaceCaretAt(BaseTextStream* before, int x, int y, int act,
                                   bool& insideBlock) {
  PlaceCaretAtPoint(x, y);
  if (act == 0) return false;
  if (before == nullptr) {
    StartTextEditing();
  } else {
    TakeWordFormat();
    ShowCaret(false);
  }
  if (caretPlace.text != before) tools.caretMoved = true;
  insideBlock = CaretInsideBlock();
  if (!insideBlock && !KeepsBlockOnClick()) UnmarkBlock();
  return true;
}

bool ContentEditView::CaretInsideBlock() {
  if (pendingBlock.text == nullptr || pendingBlock.text != caretPlace.text) return false;
  std::int32_t start = 0, end = 0;
  pendingBlock.text->GetSelection(start, end);
  return caretPlace.index >= start && caretPlace.index <= end;
}

void ContentEditView::UnmarkBlock() {
  if (pendingBlock.text == nullptr) return;
  HideSelections();  // forgets the block and draws its highlight off
}

// --- what a press starts -------------------------------------------------------------------------

void ContentEditView::StartBlockDrag(unsigned keyFlags) {
  tools.textDragActive = true;
  tools.textDragKind = (keyFlags & kControlHeld) != 0 ? 1 : 2;
  platform::SetDragCursor(
      *this, tools.textDragKind == 1 ? platform::kCopyDragCursor : platform::kMoveDragCursor);
}

void ContentEditView::StartFreeLayoutMove(int x, int y) {
  tools.textDragActive = true;
  tools.textDragKind = 0;
  const bool temporary = MarkCaretWord();
  caretPlace.text->GetSelectionBounds(tools.region[0], tools.region[1], tools.region[2],
                                      tools.region[3], GetContentFonts());
  if (temporary) caretPlace.text->ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  int bounds[4] = {};
  static_cast<FrameText*>(caretPlace.text)->GetRect(bounds[0], bounds[1], bounds[2], bounds[3]);
  auto* tracker = new BoundMoveBoxPuller(this, tools.region[0], tools.region[1], tools.region[2],
                                         tools.region[3], bounds[0], bounds[1], bounds[2],
                                         bounds[3], ToDeviceX(x), ToDeviceY(y));
  SetTracker(tracker, ToDeviceX(x), ToDeviceY(y));
}

void ContentEditView::StartTextMarking(int x, int y) {
  if (caretPlace.text->GetCount() == 0) return;
  std::int32_t first = 0, last = 0;
  VisibleRange(caretPlace.text, caretPlace.kind, caretPlace.cell, first, last);
  last = std::min(last, caretPlace.text->GetCount() - 1);
  if (caretPlace.InFieldText()) NarrowToTypedRun(*caretPlace.text, caretPlace.index, first, last);
  if (last < first) return;
  std::int32_t oldStart = 0, oldEnd = -1;
  if (pendingBlock.text != nullptr) pendingBlock.text->GetSelection(oldStart, oldEnd);
  auto* tracker =
      new TextMarkPuller(this, caretPlace.text, pendingBlock.text, ToDeviceX(x), ToDeviceY(y),
                         first, last, oldStart, oldEnd, GetContentFonts());
  SetTracker(tracker, ToDeviceX(x), ToDeviceY(y));
}

// --- the release -------------------------------------------------------------------------------

void ContentEditView::ReleaseText(int x, int y, bool withTracker, bool& textMoved) {
  if (withTracker || tools.textDragActive) FinishTextDrag(x, y, withTracker, textMoved);
}

void ContentEditView::FinishTextDrag(int x, int y, bool withTracker, bool& textMoved) {
  if (withTracker) {
    if (tools.textDragActive && caretPlace.InCellText()) {
      int dx = 0, dy = 0;
      static_cast<BoundMoveBoxPuller*>(puller)->GetDragOffset(dx, dy);
      // The move stays active: a double click that follows asks for the exact place.
      textMoved = MoveMarkedText(dx, dy);
      return;
    }
    auto* marker = dynamic_cast<TextMarkPuller*>(puller);
    if (marker != nullptr && marker->IsMarking() && caretPlace.text->HasSelection()) {
      pendingBlock.MarkAt(caretPlace);
      tools.caretMoved = true;
    }
    return;
  }
  if (tools.textDragKind == 0) return;  // the end of a free-layout move's double click
  tools.textDragActive = false;
  platform::SetDragCursor(*this, 0);
  if (pendingBlock.text == nullptr) return;
  if (!ClickText(ToLogicalX(x), ToLogicalY(y), 0)) return;
  if (CaretInsideBlock()) {
    if (!KeepsBlockOnClick()) UnmarkBlock();
    return;
  }
  if (tools.textDragKind == 1)
    CmCopyBlockTo();
  else
    CmMoveBlockTo();
}

bool ContentEditView::MarkCaretWord() {
  if (pendingBlock.text == caretPlace.text || caretPlace.text->GetCount() == 0) return false;
  const std::int32_t at = std::min(caretPlace.index, caretPlace.text->GetCount() - 1);
  caretPlace.text->Select(at, at, nullptr, 0, BaseTextStream::kAllVisible);
  return true;
}

bool ContentEditView::PlaceMarkedText() {
  if (!tools.textDragActive || tools.textDragKind != 0 || !caretPlace.InCellText() ||
      caretPlace.cell == nullptr)
    return false;
  const bool temporary = MarkCaretWord();
  int box[4] = {};
  caretPlace.text->GetSelectionBounds(box[0], box[1], box[2], box[3], GetContentFonts());
  if (temporary) caretPlace.text->ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  std::int32_t left = box[0], top = box[1];
  if (!InputPosition(this, left, top)) return false;
  int frame[4] = {};
  static_cast<FrameText*>(caretPlace.text)->GetRect(frame[0], frame[1], frame[2], frame[3]);
  // The words stay inside the text's frame.
  left = std::clamp(left, frame[0], std::max(frame[0], frame[2] - (box[2] - box[0])));
  top = std::clamp(top, frame[1], std::max(frame[1], frame[3] - (box[3] - box[1])));
  return MoveMarkedText(left - box[0], top - box[1]);
}

bool ContentEditView::MoveMarkedText(int dx, int dy) {
  if (dx == 0 && dy == 0) return false;
  RecordTextUndo();
  const bool temporary = MarkCaretWord();
  caretPlace.text->MoveSelection(dx, dy);
  if (temporary) caretPlace.text->ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  return true;
}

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

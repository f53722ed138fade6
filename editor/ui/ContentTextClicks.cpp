/*
 * Turns mouse presses and releases on page text into caret moves, block marking and text drags.
 * Click looks for a figure's text, then a cell's, then a field frame, and leaves text editing when
 * none is hit; otherwise it places the caret and may start a block drag, a free-layout move or a
 * marking. What was started is kept in the view's MouseToolState, where textDragKind is 0 for a
 * free-layout move, 1 for a copy and 2 for a block move. FinishTextDrag and PlaceMarkedText read
 * that state, so they depend on the press before them.
 */
#include "editor/ui/ContentTextClicks.h"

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
// These are the key bits of the Windows mouse messages, MK_SHIFT and MK_CONTROL.
constexpr unsigned kShiftHeld = 0x0004;
constexpr unsigned kControlHeld = 0x0008;

/// first..last narrowed to the run around `at` that holds no generated words.
void NarrowToTypedRun(BaseTextStream& stream, std::int32_t at, std::int32_t& first,
                      std::int32_t& last) {
  // The limit last + 1 admits a caret behind the last word. With a range of 0 to 9, generated
  // words at 3 and 7 and the caret at 5, lo stops at 4 and hi at 6.
  std::int32_t lo = std::clamp(at, first, last + 1);
  while (lo > first && !IsGeneratedWord(stream.GetWord(lo - 1))) --lo;
  // The limit first - 1 also keeps the clamp's bounds in order for an empty range, which then
  // stays empty.
  std::int32_t hi = std::clamp(at, first - 1, last);
  while (hi < last && !IsGeneratedWord(stream.GetWord(hi + 1))) ++hi;
  first = lo;
  last = hi;
}

}  // namespace

// --- the click ---------------------------------------------------------------------------------

bool ContentTextClicks::Click(int x, int y, int act, unsigned keyFlags) {
  CaretPlace& caret = view.Caret();
  view.MouseTools().textDragActive = false;
  // Kept because the calls below replace the caret's text; PlaceCaretAt compares with it to see
  // whether editing starts or the caret changed texts.
  BaseTextStream* before = caret.text;
  const int pressedX = view.ToDeviceX(x), pressedY = view.ToDeviceY(y);
  bool found = false;
  bool insideBlock = false;
  bool switched = ClickFigureText(x, y, found);
  if (!found) {
    switched = view.ClickCellText(x, y, found);
    if (switched) switched = view.PrepareClickedCell();
  }
  // A text was hit but could not be entered, so the caret stays unplaced and no other kind of text
  // is tried.
  if (found && !switched) return false;
  // Text editing that starts here may zoom or scroll: the point pressed is then no longer
  // under the pointer, and a drag from the pointer would mark or move other words. Such a
  // press only puts the caret where it was pressed.
  const auto pageMoved = [&] {
    return view.ToDeviceX(x) != pressedX || view.ToDeviceY(y) != pressedY;
  };
  if (found) {
    if (!PlaceCaretAt(before, x, y, act, insideBlock) || pageMoved()) return true;
    if ((keyFlags & kShiftHeld) != 0 && caret.InCellText() &&
        static_cast<FrameText*>(caret.text)->GetDirection() == kFreeLayout) {
      StartFreeLayoutMove(x, y);
      return true;
    }
  } else {
    bool done = false;
    if (!view.ClickFieldFrame(x, y, act, insideBlock, done)) {
      view.LeaveTextEditing();
      view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
      return false;
    }
    if (done || act == 0 || pageMoved()) return true;
  }
  if (insideBlock) {
    StartBlockDrag(keyFlags);
    return true;
  }
  StartTextMarking(x, y);
  return true;
}

bool ContentTextClicks::ClickFigureText(int x, int y, bool& found) {
  found = false;
  DocData* page = view.GetPageContent();
  if (page == nullptr) return false;
  // Starts one past the reach, so it fails the test below unless a nearer distance is found: a
  // piece at 10 counts, one at 11 does not.
  int distance = kFigureReach + 1;
  BaseGraph* piece = page->GetGraphData().FindNearestPiece(x, y, distance);
  if (piece == nullptr || distance > kFigureReach || piece->GetOwner() == nullptr) return false;
  GroupGraph* figure = piece->GetOwner()->GetGroup();
  if (figure == nullptr) return false;
  found = true;
  LineText* text = figure->GetLineText();
  // found is already true here, so a failure to make the text ends the click instead of passing it
  // on to a cell behind the figure.
  if (text == nullptr && !view.NewLineText(figure, text)) return false;
  view.Caret().cell = nullptr;
  view.SetCaretStream(text, ContentEditView::kLineStream);
  return true;
}

bool ContentTextClicks::PlaceCaretAt(BaseTextStream* before, int x, int y, int act,
                                     bool& insideBlock) {
  view.PlaceCaretAtPoint(x, y);
  // With act 0 the caret is only placed, and false keeps Click from starting a drag; the drop in
  // FinishTextDrag uses this.
  if (act == 0) return false;
  if (before == nullptr) {
    view.StartTextEditing();
  } else {
    view.TakeWordFormat();
    view.ShowCaret(false);
  }
  if (view.Caret().text != before) view.MouseTools().caretMoved = true;
  insideBlock = CaretInsideBlock();
  if (!insideBlock && !view.KeepsBlockOnClick()) view.UnmarkBlock();
  return true;
}

bool ContentTextClicks::CaretInsideBlock() {
  const CaretPlace& caret = view.Caret();
  BaseTextStream* block = view.GetBlockStream();
  if (block == nullptr || block != caret.text) return false;
  std::int32_t start = 0, end = 0;
  block->GetSelection(start, end);
  // Both ends count: for a block from 3 to 5 the caret positions 3, 4 and 5 are inside.
  return caret.index >= start && caret.index <= end;
}

// --- what a press starts -------------------------------------------------------------------------

void ContentTextClicks::StartBlockDrag(unsigned keyFlags) {
  MouseToolState& tools = view.MouseTools();
  tools.textDragActive = true;
  tools.textDragKind = (keyFlags & kControlHeld) != 0 ? 1 : 2;
  platform::SetDragCursor(
      view, tools.textDragKind == 1 ? platform::kCopyDragCursor : platform::kMoveDragCursor);
}

void ContentTextClicks::StartFreeLayoutMove(int x, int y) {
  MouseToolState& tools = view.MouseTools();
  CaretPlace& caret = view.Caret();
  tools.textDragActive = true;
  tools.textDragKind = 0;
  // Without a block in this text the caret's word is marked just long enough to measure it, then
  // unmarked again.
  const bool temporary = MarkCaretWord();
  caret.text->GetSelectionBounds(tools.region[0], tools.region[1], tools.region[2], tools.region[3],
                                 view.GetContentFonts());
  if (temporary) caret.text->ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  int bounds[4] = {};
  static_cast<FrameText*>(caret.text)->GetRect(bounds[0], bounds[1], bounds[2], bounds[3]);
  auto* tracker = new BoundMoveBoxPuller(&view, tools.region[0], tools.region[1], tools.region[2],
                                         tools.region[3], bounds[0], bounds[1], bounds[2],
                                         bounds[3], view.ToDeviceX(x), view.ToDeviceY(y));
  view.SetTracker(tracker, view.ToDeviceX(x), view.ToDeviceY(y));
}

void ContentTextClicks::StartTextMarking(int x, int y) {
  CaretPlace& caret = view.Caret();
  if (caret.text->GetCount() == 0) return;
  std::int32_t first = 0, last = 0;
  view.VisibleRange(caret.text, caret.kind, caret.cell, first, last);
  last = std::min(last, caret.text->GetCount() - 1);
  if (caret.InFieldText()) NarrowToTypedRun(*caret.text, caret.index, first, last);
  if (last < first) return;
  BaseTextStream* block = view.GetBlockStream();
  // 0 and -1 describe an empty range, which the tracker gets when no block is marked.
  std::int32_t oldStart = 0, oldEnd = -1;
  if (block != nullptr) block->GetSelection(oldStart, oldEnd);
  auto* tracker = new TextMarkPuller(&view, caret.text, block, view.ToDeviceX(x), view.ToDeviceY(y),
                                     first, last, oldStart, oldEnd, view.GetContentFonts());
  view.SetTracker(tracker, view.ToDeviceX(x), view.ToDeviceY(y));
}

// --- the release -------------------------------------------------------------------------------

void ContentTextClicks::FinishTextDrag(int x, int y, bool withTracker, bool& textMoved) {
  MouseToolState& tools = view.MouseTools();
  CaretPlace& caret = view.Caret();
  if (withTracker) {
    if (tools.textDragActive && caret.InCellText()) {
      int dx = 0, dy = 0;
      // The cast relies on the press: StartBlockDrag sets no tracker, so an active text drag that
      // has one is a free-layout move.
      static_cast<BoundMoveBoxPuller*>(view.GetActivePuller())->GetDragOffset(dx, dy);
      // The move stays active: a double click that follows asks for the exact place.
      textMoved = MoveMarkedText(dx, dy);
      return;
    }
    auto* marker = dynamic_cast<TextMarkPuller*>(view.GetActivePuller());
    if (marker != nullptr && marker->IsMarking() && caret.text->HasSelection()) {
      view.pendingBlock.MarkAt(caret);
      tools.caretMoved = true;
    }
    return;
  }
  if (tools.textDragKind == 0) return;  // the end of a free-layout move's double click
  tools.textDragActive = false;
  platform::SetDragCursor(view, 0);
  if (view.GetBlockStream() == nullptr) return;
  // Act 0 moves the caret to the drop point without starting anything new, and textDragKind keeps
  // its value for the choice below.
  if (!Click(view.ToLogicalX(x), view.ToLogicalY(y), 0, 0)) return;
  // A block dropped onto itself is neither copied nor moved.
  if (CaretInsideBlock()) {
    if (!view.KeepsBlockOnClick()) view.UnmarkBlock();
    return;
  }
  // The block commands themselves, as a drag asks them.
  if (tools.textDragKind == 1)
    view.CmCopyBlock();
  else
    view.CmMoveBlock();
}

// True means that a mark was made which the caller has to clear; an existing block in this text is
// used as it is.
bool ContentTextClicks::MarkCaretWord() {
  CaretPlace& caret = view.Caret();
  if (view.GetBlockStream() == caret.text || caret.text->GetCount() == 0) return false;
  // A caret behind the last word takes that word: with 8 words and the caret at 8, word 7 is
  // marked.
  const std::int32_t at = std::min(caret.index, caret.text->GetCount() - 1);
  caret.text->Select(at, at, nullptr, 0, BaseTextStream::kAllVisible);
  return true;
}

bool ContentTextClicks::PlaceMarkedText() {
  const MouseToolState& tools = view.MouseTools();
  CaretPlace& caret = view.Caret();
  if (!tools.textDragActive || tools.textDragKind != 0 || !caret.InCellText() ||
      caret.cell == nullptr)
    return false;
  const bool temporary = MarkCaretWord();
  int box[4] = {};
  caret.text->GetSelectionBounds(box[0], box[1], box[2], box[3], view.GetContentFonts());
  if (temporary) caret.text->ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  std::int32_t left = box[0], top = box[1];
  if (!InputPosition(&view, left, top)) return false;
  int frame[4] = {};
  static_cast<FrameText*>(caret.text)->GetRect(frame[0], frame[1], frame[2], frame[3]);
  // The words stay inside the text's frame.
  left = std::clamp(left, frame[0], std::max(frame[0], frame[2] - (box[2] - box[0])));
  // In a frame from 100 to 300 a box 50 high can start at 250 at most, so an entry of 280 becomes
  // 250. The inner max keeps the limits in order when the box is higher than the frame, which pins
  // it to the top.
  top = std::clamp(top, frame[1], std::max(frame[1], frame[3] - (box[3] - box[1])));
  return MoveMarkedText(left - box[0], top - box[1]);
}

bool ContentTextClicks::MoveMarkedText(int dx, int dy) {
  if (dx == 0 && dy == 0) return false;
  // Opened after the zero test, so that a press without a move leaves no undo record, and before
  // the words change.
  view.RecordTextUndo();
  CaretPlace& caret = view.Caret();
  const bool temporary = MarkCaretWord();
  caret.text->MoveSelection(dx, dy);
  if (temporary) caret.text->ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  return true;
}

// Text clicks in the text mode: the text the user means (a figure's, a cell's or a field
// flowing through the paper's frames), the caret there, marking by dragging, dragging the
// marked block away, and moving marked words inside a free-layout cell; the empty marks of
// the field frames.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/ListNode.h"
#include "base/ui/InputPositionDialog.h"
#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "content/DocData.h"
#include "content/GraphData.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/SplitNameNumber.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "editor/ui/BoundMoveBoxPuller.h"
#include "editor/ui/QelEditView.h"
#include "editor/ui/TextMarkPuller.h"
#include "platform/ui/DragCursor.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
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

bool QelEditView::ClickText(int x, int y, int act, unsigned keyFlags) {
  textDragActive = false;
  BaseTextStream* before = caretStream;
  bool found = false;
  bool insideBlock = false;
  bool switched = ClickFigureText(x, y, found);
  if (!found) switched = ClickCellText(x, y, found);
  if (found && !switched) return false;
  if (found) {
    if (!PlaceCaretAt(before, x, y, act, insideBlock)) return true;
    if ((keyFlags & kShiftHeld) != 0 && caretKind == kCellStream &&
        static_cast<FrameText*>(caretStream)->GetDirection() == kFreeLayout) {
      StartFreeLayoutMove(x, y);
      return true;
    }
  } else {
    bool done = false;
    if (!ClickPaperFrame(x, y, act, insideBlock, done)) {
      EndTextEditing();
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

bool QelEditView::ClickFigureText(int x, int y, bool& found) {
  found = false;
  DocData* page = document.GetPageGraphics(currentPage);
  if (page == nullptr) return false;
  int distance = kFigureReach + 1;
  BaseGraph* piece = page->GetGraphData().FindNearestPiece(x, y, distance);
  if (piece == nullptr || distance > kFigureReach || piece->GetOwner() == nullptr) return false;
  GroupGraph* figure = piece->GetOwner()->GetGroup();
  if (figure == nullptr) return false;
  found = true;
  LineText* text = figure->GetLineText();
  if (text == nullptr && !NewLineText(figure, text)) return false;
  currentFrame = nullptr;
  SetCaretStream(text, kLineStream);
  return true;
}

bool QelEditView::PlaceCaretAt(BaseTextStream* before, int x, int y, int act, bool& insideBlock) {
  PlaceCaretAtPoint(x, y);
  if (act == 0) return false;
  if (before == nullptr) {
    StartTextEditing();
  } else {
    TakeWordFormat();
    ShowCaret(false);
  }
  if (caretStream != before) caretMoved = true;
  insideBlock = CaretInsideBlock();
  if (!insideBlock && !keepBlock) UnmarkBlock();
  return true;
}

bool QelEditView::ClickPaperFrame(int x, int y, int act, bool& insideBlock, bool& done) {
  QRNPaper* paper = document.GetPaperOfPage(currentPage);
  if (paper == nullptr) return false;
  bool found = false;
  TableFrame* cell = CellAt(paper->GetTables(), x, y, false, found);
  if (cell == nullptr || cell->GetName().empty()) return false;
  std::string fieldName;
  int number = 0;
  SplitNameNumber(cell->GetName(), fieldName, number);
  LinkTextStream* field = document.FindField(fieldName.c_str());
  TextFrameList* frames = paper->FindFrameList(fieldName.c_str());
  if (field == nullptr || frames == nullptr) return false;
  std::int32_t position = 0;
  ListNode* node = frames->GetHead();
  for (; node != nullptr && node->object != cell; node = node->next) ++position;
  if (node == nullptr) return false;
  std::int32_t first = 0, last = -1;
  field->GetFrameRange(currentPage, position + 1, first, last);
  caretIndex = first;
  if (last >= first)
    caretIndex = field->HitTest(x, y, first, last, document.GetFontData(), nullptr);
  BaseTextStream* before = caretStream;
  currentFrame = nullptr;
  SetCaretStream(field, kFieldStream);
  if (before == nullptr) {
    StartTextEditing();
  } else if (before != field) {
    if (act == 0) return true;
    ShowCaret(false);
    caretMoved = true;
  }
  if (act == 0) return true;
  TakeWordFormat();
  ShowCaret(false);
  if (pendingStream == field) {
    insideBlock = CaretInsideBlock();
    if (!insideBlock && !keepBlock) UnmarkBlock();
  } else if (!keepBlock) {
    UnmarkBlock();
  }
  done = false;
  return true;
}

bool QelEditView::CaretInsideBlock() {
  if (pendingStream == nullptr || pendingStream != caretStream) return false;
  std::int32_t start = 0, end = 0;
  pendingStream->GetSelection(start, end);
  return caretIndex >= start && caretIndex <= end;
}

void QelEditView::UnmarkBlock() {
  if (pendingStream == nullptr) return;
  HideSelections();  // forgets the block and draws its highlight off
}

// --- what a press starts -------------------------------------------------------------------------

void QelEditView::StartBlockDrag(unsigned keyFlags) {
  textDragActive = true;
  textDragKind = (keyFlags & kControlHeld) != 0 ? 1 : 2;
  platform::SetDragCursor(
      *this, textDragKind == 1 ? platform::kCopyDragCursor : platform::kMoveDragCursor);
}

void QelEditView::StartFreeLayoutMove(int x, int y) {
  textDragActive = true;
  textDragKind = 0;
  const bool temporary = MarkCaretWord();
  caretStream->GetSelectionBounds(region[0], region[1], region[2], region[3],
                                  document.GetFontData());
  if (temporary) caretStream->ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  int bounds[4] = {};
  static_cast<FrameText*>(caretStream)->GetRect(bounds[0], bounds[1], bounds[2], bounds[3]);
  auto* tracker =
      new BoundMoveBoxPuller(this, region[0], region[1], region[2], region[3], bounds[0], bounds[1],
                             bounds[2], bounds[3], ToDeviceX(x), ToDeviceY(y));
  SetTracker(tracker, ToDeviceX(x), ToDeviceY(y));
}

void QelEditView::StartTextMarking(int x, int y) {
  if (caretStream->GetCount() == 0) return;
  std::int32_t first = 0, last = 0;
  VisibleRange(caretStream, caretKind, currentFrame, first, last);
  last = std::min(last, caretStream->GetCount() - 1);
  if (caretKind == kFieldStream) NarrowToTypedRun(*caretStream, caretIndex, first, last);
  if (last < first) return;
  std::int32_t oldStart = 0, oldEnd = -1;
  if (pendingStream != nullptr) pendingStream->GetSelection(oldStart, oldEnd);
  auto* tracker = new TextMarkPuller(this, caretStream, pendingStream, ToDeviceX(x), ToDeviceY(y),
                                     first, last, oldStart, oldEnd, document.GetFontData());
  SetTracker(tracker, ToDeviceX(x), ToDeviceY(y));
}

// --- the release -------------------------------------------------------------------------------

void QelEditView::FinishTextDrag(int x, int y, bool withTracker, bool& textMoved) {
  if (withTracker) {
    if (textDragActive && caretKind == kCellStream) {
      int dx = 0, dy = 0;
      static_cast<BoundMoveBoxPuller*>(puller)->GetDragOffset(dx, dy);
      // The move stays active: a double click that follows asks for the exact place.
      textMoved = MoveMarkedText(dx, dy);
      return;
    }
    auto* marker = dynamic_cast<TextMarkPuller*>(puller);
    if (marker != nullptr && marker->IsMarking() && caretStream->HasSelection()) {
      pendingStream = caretStream;
      pendingKind = caretKind;
      pendingFrame = currentFrame;
      caretMoved = true;
    }
    return;
  }
  if (textDragKind == 0) return;  // the end of a free-layout move's double click
  textDragActive = false;
  platform::SetDragCursor(*this, 0);
  if (pendingStream == nullptr) return;
  if (!ClickText(ToLogicalX(x), ToLogicalY(y), 0)) return;
  if (CaretInsideBlock()) {
    if (!keepBlock) UnmarkBlock();
    return;
  }
  if (textDragKind == 1)
    CmCopyBlockTo();
  else
    CmMoveBlockTo();
}

bool QelEditView::MarkCaretWord() {
  if (pendingStream == caretStream || caretStream->GetCount() == 0) return false;
  const std::int32_t at = std::min(caretIndex, caretStream->GetCount() - 1);
  caretStream->Select(at, at, nullptr, 0, BaseTextStream::kAllVisible);
  return true;
}

bool QelEditView::PlaceMarkedText() {
  if (!textDragActive || textDragKind != 0 || caretKind != kCellStream || currentFrame == nullptr)
    return false;
  const bool temporary = MarkCaretWord();
  int box[4] = {};
  caretStream->GetSelectionBounds(box[0], box[1], box[2], box[3], document.GetFontData());
  if (temporary) caretStream->ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  std::int32_t left = box[0], top = box[1];
  if (!InputPosition(this, left, top)) return false;
  int frame[4] = {};
  static_cast<FrameText*>(caretStream)->GetRect(frame[0], frame[1], frame[2], frame[3]);
  // The words stay inside the text's frame.
  left = std::clamp(left, frame[0], std::max(frame[0], frame[2] - (box[2] - box[0])));
  top = std::clamp(top, frame[1], std::max(frame[1], frame[3] - (box[3] - box[1])));
  return MoveMarkedText(left - box[0], top - box[1]);
}

bool QelEditView::MoveMarkedText(int dx, int dy) {
  if (dx == 0 && dy == 0) return false;
  RecordTextUndo();
  const bool temporary = MarkCaretWord();
  caretStream->MoveSelection(dx, dy);
  if (temporary) caretStream->ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  return true;
}

void QelEditView::RelayoutAfterTextMove() {
  if (caretStream == nullptr) return;
  FontData* fonts = document.GetFontData();
  if (caretKind == kFieldStream)
    static_cast<void>(static_cast<LinkTextStream*>(caretStream)->LayoutToPage(currentPage, fonts));
  else if (caretKind == kCellStream && currentFrame != nullptr)
    currentFrame->Layout(fonts, false);
  else if (caretKind == kLineStream)
    static_cast<void>(static_cast<LineText*>(caretStream)->LayoutAlongPath(fonts));
  InvalidatePage(0, 0, kWholeView, kWholeView);
  modified = true;
  if (caretKind == kFieldStream) {
    if (caretStream->GetCount() == 0) ShowCaret(false);
    MarkEmptyFieldFramesOf(static_cast<LinkTextStream*>(caretStream));
  }
  platform::SetDragCursor(*this, 0);
}

// --- empty marks -------------------------------------------------------------------------------

std::vector<QRNPaper*> QelEditView::MarkedPapers() {
  std::vector<QRNPaper*> papers;
  QELPaperList& list = document.GetPapers();
  for (QRNPaper* paper : {list.GetFirstPaper(), list.GetDefaultPaper(), list.GetLastPaper()}) {
    if (paper != nullptr) papers.push_back(paper);
  }
  for (QRNPaper* paper = list.FirstPagePaper(); paper != nullptr; paper = list.NextPagePaper())
    papers.push_back(paper);
  return papers;
}

// A frame's empty mark is whether it shows its own content (the text printed in it when the
// field is empty).
void QelEditView::MarkEmptyFieldFrames() {
  const std::vector<QRNPaper*> papers = MarkedPapers();
  for (ListNode* node = document.GetStreams().GetHead(); node != nullptr; node = node->next) {
    auto* field = static_cast<LinkTextStream*>(node->object);
    const bool empty = field->GetCount() == 0;
    for (QRNPaper* paper : papers) {
      TextFrameList* frames = paper->FindFrameList(field->GetName());
      if (frames == nullptr) continue;
      for (ListNode* cell = frames->GetHead(); cell != nullptr; cell = cell->next)
        static_cast<TableFrame*>(cell->object)->SetContentShown(empty);
    }
  }
}

void QelEditView::MarkEmptyFieldFramesOf(LinkTextStream* stream) {
  if (stream == nullptr) return;
  const bool empty = stream->GetCount() == 0;
  for (QRNPaper* paper : MarkedPapers()) {
    TextFrameList* frames = paper->FindFrameList(stream->GetName());
    if (frames == nullptr) continue;
    for (ListNode* node = frames->GetHead(); node != nullptr; node = node->next) {
      auto* cell = static_cast<TableFrame*>(node->object);
      FrameText* own = cell->GetOwnText();
      if (cell->IsContentShown() == empty || own == nullptr || own->GetCount() == 0) continue;
      cell->SetContentShown(empty);
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      cell->GetRect(x1, y1, x2, y2);
      InvalidatePage(x1, y1, x2, y2);
    }
  }
}

// Text clicks the document view adds to the shared ones: the field flowing through the paper's
// frames at the point, the relayout of a field after the mouse moved some of it, and the empty
// marks of the field frames.
#include <string>
#include <vector>

#include "base/ListNode.h"
#include "content/SplitNameNumber.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "editor/ui/QelEditView.h"
#include "text/FrameText.h"

// --- the click ---------------------------------------------------------------------------------

bool QelEditView::ClickFieldFrame(int x, int y, int act, bool& insideBlock, bool& done) {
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
  // Finds the clicked cell's place in the list, which GetFrameRange takes counted from one: the
  // third frame ends the walk at position 2 and is asked for as 3. A cell missing from the list
  // refuses the click before the caret changes.
  for (; node != nullptr && node->object != cell; node = node->next) ++position;
  if (node == nullptr) return false;
  // These values form an empty range. If last stays below first, no hit test is made and the caret
  // stays at first.
  std::int32_t first = 0, last = -1;
  field->GetFrameRange(currentPage, position + 1, first, last);
  Caret().index = first;
  if (last >= first)
    Caret().index = field->HitTest(x, y, first, last, document.GetFontData(), nullptr);
  // Taken before SetCaretStream replaces it, to tell three cases apart: no caret yet, a caret in
  // another stream, a caret already in this field.
  BaseTextStream* before = Caret().text;
  Caret().cell = nullptr;
  SetCaretStream(field, kFieldStream);
  if (before == nullptr) {
    StartTextEditing();
  } else if (before != field) {
    if (act == 0) return true;
    ShowCaret(false);
    MouseTools().caretMoved = true;
  }
  // Act 0 places the caret, starting text editing if there was none, but leaves the word format,
  // the block and both output flags alone.
  if (act == 0) return true;
  TakeWordFormat();
  ShowCaret(false);
  // A block in this field survives a click inside it, which the caller learns through insideBlock.
  // KeepsBlockOnClick prevents both unmarkings.
  if (GetBlockStream() == field) {
    insideBlock = CaretInsideBlock();
    if (!insideBlock && !KeepsBlockOnClick()) UnmarkBlock();
  } else if (!KeepsBlockOnClick()) {
    UnmarkBlock();
  }
  done = false;
  return true;
}

// --- the release -------------------------------------------------------------------------------

void QelEditView::RelayoutAfterTextMove() {
  // Read once, before either relayout: the field's text is laid out ahead of the shared step, and
  // the same answer decides whether marks are renewed afterwards. It also guards the cast to
  // LinkTextStream below.
  const bool field = Caret().text != nullptr && Caret().InFieldText();
  if (field) LayOutFieldText();
  ContentEditView::RelayoutAfterTextMove();
  if (!field) return;
  if (Caret().text->GetCount() == 0) ShowCaret(false);
  MarkEmptyFieldFramesOf(static_cast<LinkTextStream*>(Caret().text));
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

// Renews the marks of one field and repaints just the frames that flip. When a field goes from no
// characters to five, empty is false, so frames still showing their own content have it turned off
// and their rectangles invalidated.
void QelEditView::MarkEmptyFieldFramesOf(LinkTextStream* stream) {
  if (stream == nullptr) return;
  const bool empty = stream->GetCount() == 0;
  for (QRNPaper* paper : MarkedPapers()) {
    TextFrameList* frames = paper->FindFrameList(stream->GetName());
    if (frames == nullptr) continue;
    for (ListNode* node = frames->GetHead(); node != nullptr; node = node->next) {
      auto* cell = static_cast<TableFrame*>(node->object);
      FrameText* own = cell->GetOwnText();
      // A frame without own text has nothing to show or hide, so it is passed over along with
      // frames whose mark is already right.
      if (cell->IsContentShown() == empty || own == nullptr || own->GetCount() == 0) continue;
      cell->SetContentShown(empty);
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      cell->GetRect(x1, y1, x2, y2);
      InvalidatePage(x1, y1, x2, y2);
    }
  }
}

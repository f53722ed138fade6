// The caret's group of the view: the public steps forward to ContentCaretSteps, which holds
// their bodies; what the derived views ask of the caret's format and of the page's cells.
#include "content/CellHit.h"
#include "content/Table.h"
#include "content/TableList.h"
#include "editor/ui/ContentCaretSteps.h"
#include "editor/ui/ContentEditView.h"
#include "input/InputAidSettings.h"

// Hands the view's caret steps to a ContentCaretSteps built over the view for one call and
// destroyed when that call ends. What must last from one step to the next therefore has to live
// outside that helper. GeneratedFlags is asked of the class itself, as it needs only the stream
// and no view. Two bodies stand here in full: the choice of a fixed English font, and the search
// for a page's cell at a point.
void ContentEditView::SetCaretStream(BaseTextStream* stream, int kind) {
  ContentCaretSteps(*this).SetCaretStream(stream, kind);
}

void ContentEditView::TakePendingSelection() { ContentCaretSteps(*this).TakePendingSelection(); }

void ContentEditView::HideSelections() { ContentCaretSteps(*this).HideSelections(); }

void ContentEditView::ShowCaret(bool scroll) { ContentCaretSteps(*this).ShowCaret(scroll); }

void ContentEditView::SkipGeneratedText(std::int32_t previousIndex, int moveKind) {
  ContentCaretSteps(*this).SkipGeneratedText(previousIndex, moveKind);
}

void ContentEditView::TakeStreamFormat(BaseTextStream* stream) {
  ContentCaretSteps(*this).TakeStreamFormat(stream);
}

void ContentEditView::TakeWordFormat() { ContentCaretSteps(*this).TakeWordFormat(); }

void ContentEditView::RefreshInsertFormat() { ContentCaretSteps(*this).RefreshInsertFormat(); }

bool ContentEditView::NewFrameText(TableFrame* frame, FrameText*& stream) {
  return ContentCaretSteps(*this).NewFrameText(frame, stream);
}

bool ContentEditView::NewLineText(GroupGraph* figure, LineText*& text) {
  return ContentCaretSteps(*this).NewLineText(figure, text);
}

bool ContentEditView::StartCellText(TableFrame* cell, bool toEnd) {
  return ContentCaretSteps(*this).StartCellText(cell, toEnd);
}

bool ContentEditView::StartLineText(GroupGraph* figure) {
  return ContentCaretSteps(*this).StartLineText(figure);
}

void ContentEditView::GetEditableRange(std::int32_t index, std::int32_t& first,
                                       std::int32_t& last) {
  ContentCaretSteps(*this).GetEditableRange(index, first, last);
}

void ContentEditView::StartTextEditing() { ContentCaretSteps(*this).StartTextEditing(); }

void ContentEditView::InvertCellOutline(BaseTextStream* cellText) {
  ContentCaretSteps(*this).InvertCellOutline(cellText);
}

void ContentEditView::VisibleRange(BaseTextStream* stream, int kind, TableFrame* frame,
                                   std::int32_t& first, std::int32_t& last) {
  ContentCaretSteps(*this).VisibleRange(stream, kind, frame, first, last);
}

std::vector<bool> ContentEditView::GeneratedFlags(BaseTextStream& stream) {
  return ContentCaretSteps::GeneratedFlags(stream);
}

bool ContentEditView::ClickCellText(int x, int y, bool& found) {
  return ContentCaretSteps(*this).ClickCellText(x, y, found);
}

void ContentEditView::PlaceCaretAtPoint(int x, int y) {
  ContentCaretSteps(*this).PlaceCaretAtPoint(x, y);
}

// The setting is asked first, so an index counts only while the fixed font is switched on. Callers
// test for zero or more, as index 0 is a font like the others and only -1 means none.
int ContentEditView::FixedEnglishFont() const {
  return GetFootnoteFixFontEng() ? GetFootnoteFontEngIndex() : -1;
}

// The result and `found` answer different questions: a hit whose area has no cell yet gives true
// with a null pointer when `make` is false. With `make` true the cell is added to the hit table
// from the bounds FindCellAt filled in. A miss gives null and adds nothing.
TableFrame* ContentEditView::CellAt(TableList& tables, int x, int y, bool make, bool& found) {
  CellHit hit;
  found = tables.FindCellAt(x, y, hit);
  if (found && hit.cell == nullptr && make)
    hit.cell = hit.table->AddCell(hit.left, hit.top, hit.right, hit.bottom);
  return found ? hit.cell : nullptr;
}

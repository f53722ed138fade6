// The caret in a cell's or a figure's text (and, through the view's hooks, in a field): the
// caret's text and its outline, the caret shown as the cursor box, the format new text takes
// from the text and the word at the caret, and the texts made for cells and figures.
#include <algorithm>
#include <new>
#include <vector>

#include "base/Error.h"
#include "content/DocData.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/LineTextWord.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "docfile/LinkTextStream.h"
#include "editor/BlockMarking.h"
#include "editor/CaretScroll.h"
#include "editor/GeneratedTextSkip.h"
#include "editor/InsertionFormat.h"
#include "editor/ui/ContentEditView.h"
#include "input/InputAidSettings.h"
#include "platform/ui/TClientDC.h"
#include "render/GDI.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/WordMarks.h"

namespace {

/// A drawing interface on the view's window for drawing at once, outside painting.
class CaretScreenDrawing {
 public:
  explicit CaretScreenDrawing(PrintWindow& view)
      : dc(view),
        gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView) {
    view.SetupScreenGdi(gdi, &dc.Device());
  }
  GDI* Get() { return &gdi; }

 private:
  platform::TClientDC dc;
  GDI gdi;
};

/// The flags the caret rules read, word by word.
std::vector<CaretWord> CaretWordsOf(BaseTextStream& stream) {
  std::vector<CaretWord> words(static_cast<std::size_t>(stream.GetCount()));
  for (std::int32_t i = 0; i < stream.GetCount(); ++i) {
    BaseWord* word = stream.GetWord(i);
    CaretWord& flags = words[static_cast<std::size_t>(i)];
    flags.generated = IsGeneratedWord(word);
    flags.marker = word->GetCode() == BaseWord::kFrameName;
    flags.lineBreak = word->GetCode() == BaseWord::kLineEnd;
    flags.lineStart = WordHasMark(word, FrameTextWord::kLineStart);
  }
  return words;
}

}  // namespace

// --- the caret's text ------------------------------------------------------------------------

void ContentEditView::SetCaretStream(BaseTextStream* stream, int kind) {
  if (stream == caretPlace.text) return;
  if (caretPlace.text != nullptr && caretPlace.InFieldText())
    LeaveFieldText();
  else if (caretPlace.text != nullptr && caretPlace.InCellText())
    InvertCellOutline(caretPlace.text);
  caretPlace.text = stream;
  caretPlace.kind = kind;
  if (caretPlace.text != nullptr && caretPlace.InCellText()) InvertCellOutline(caretPlace.text);
  SetMode(tools.mode);
}

void ContentEditView::TakePendingSelection() {
  pendingBlock.taken = true;
  if (pendingBlock.text == nullptr) return;
  if (pendingBlock.text != caretPlace.text && caretPlace.text != nullptr &&
      caretPlace.InFieldText())
    LeaveFieldText();
  std::int32_t start = 0, end = 0;
  pendingBlock.text->GetSelection(start, end);
  caretPlace.index = start;
  caretPlace.cell = pendingBlock.cell;
  SetCaretStream(pendingBlock.text, pendingBlock.kind);
}

void ContentEditView::HideSelections() {
  CaretScreenDrawing screen(*this);
  std::int32_t first = 0, last = 0;
  BaseTextStream* forgotten = pendingBlock.text;
  if (pendingBlock.text != nullptr) {
    VisibleRange(pendingBlock.text, pendingBlock.kind, pendingBlock.cell, first, last);
    pendingBlock.text->ClearSelection(screen.Get(), first, last);
    pendingBlock.Forget();
  }
  // The caret's text keeps its selection for the command; only its highlight goes.
  if (caretPlace.text == nullptr || caretPlace.text == forgotten ||
      !caretPlace.text->HasSelection())
    return;
  std::int32_t start = 0, end = 0;
  caretPlace.text->GetSelection(start, end);
  VisibleRange(caretPlace.text, caretPlace.kind, caretPlace.cell, first, last);
  caretPlace.text->InvertRange(screen.Get(), start, end, first, last, !caretPlace.InLineText());
}

void ContentEditView::VisibleRange(BaseTextStream* stream, int kind, TableFrame* frame,
                                   std::int32_t& first, std::int32_t& last) {
  first = 0;
  last = BaseTextStream::kAllVisible;
  if (kind == kFieldStream)
    FieldPageRange(stream, first, last);
  else if (kind == kCellStream && frame != nullptr)
    last = frame->GetLastFitIndex();
}

void ContentEditView::InvertCellOutline(BaseTextStream* cellText) {
  CaretScreenDrawing screen(*this);
  static_cast<FrameText*>(cellText)->DrawFrameOutline(*screen.Get());
}

bool ContentEditView::StartCellText(TableFrame* cell, bool toEnd) {
  if (cell == nullptr) return false;
  FrameText* text = cell->GetText();
  if (text == nullptr && !NewFrameText(cell, text)) return false;
  if (caretPlace.text != text) {
    TableFrame* previous = caretPlace.InCellText() ? caretPlace.cell : nullptr;
    caretPlace.cell = cell;
    SetCaretStream(text, kCellStream);
    if (previous != nullptr && previous != cell && previous->IsEmpty())
      if (DocData* content = GetPageContent()) content->GetTables().RemoveEmptyCells(cell);
  }
  if (toEnd) {
    caretPlace.index = text->GetCount();
    RefreshInsertFormat();
    TakeWordFormat();
    ShowCaret(true);
  }
  return true;
}

bool ContentEditView::StartLineText(GroupGraph* figure) {
  if (figure == nullptr) return false;
  LineText* text = figure->GetLineText();
  if (text == nullptr && !NewLineText(figure, text)) return false;
  SetCaretStream(text, kLineStream);
  return true;
}

TableFrame* ContentEditView::CellAt(TableList& tables, int x, int y, bool make, bool& found) {
  CellHit hit;
  found = tables.FindCellAt(x, y, hit);
  if (found && hit.cell == nullptr && make)
    hit.cell = hit.table->AddCell(hit.left, hit.top, hit.right, hit.bottom);
  return found ? hit.cell : nullptr;
}

bool ContentEditView::ClickCellText(int x, int y, bool& found) {
  found = false;
  DocData* page = GetPageContent();
  if (page == nullptr) return false;
  TableFrame* cell = CellAt(page->GetTables(), x, y, true, found);
  if (cell == nullptr) return false;
  FrameText* text = cell->GetText();
  if (text == nullptr && !NewFrameText(cell, text)) return false;
  caretPlace.cell = cell;
  SetCaretStream(text, kCellStream);
  return true;
}

void ContentEditView::PlaceCaretAtPoint(int x, int y) {
  std::int32_t first = 0, last = 0;
  VisibleRange(caretPlace.text, caretPlace.kind, caretPlace.cell, first, last);
  last = std::min(last, caretPlace.text->GetCount() - 1);
  caretPlace.index = caretPlace.text->GetCount() == 0
                         ? 0
                         : caretPlace.text->HitTest(x, y, first, last, GetContentFonts(), nullptr);
}

void ContentEditView::StartTextEditing() {
  PrepareTextEditing();
  RefreshInsertFormat();
  ShowCaret(true);
  ShowCursorBox();
  SetMode(kTextEditing);
}

// --- the editable run ----------------------------------------------------------------------------

std::vector<bool> ContentEditView::GeneratedFlags(BaseTextStream& stream) {
  std::vector<bool> generated(static_cast<std::size_t>(stream.GetCount()));
  for (std::int32_t i = 0; i < stream.GetCount(); ++i) {
    BaseWord* word = stream.GetWord(i);
    generated[static_cast<std::size_t>(i)] =
        word->GetCode() == BaseWord::kFrameName || IsGeneratedWord(word);
  }
  return generated;
}

void ContentEditView::GetEditableRange(std::int32_t index, std::int32_t& first,
                                       std::int32_t& last) {
  first = 0;
  last = -1;
  if (caretPlace.text == nullptr) return;
  if (!caretPlace.InFieldText()) {
    last = caretPlace.text->GetCount() - 1;
    return;
  }
  const WordRange run = EditableRun(GeneratedFlags(*caretPlace.text), index);
  first = run.first;
  last = run.last;
}

// --- showing the caret -------------------------------------------------------------------------

void ContentEditView::SkipGeneratedText(std::int32_t previousIndex, int moveKind) {
  if (caretPlace.text == nullptr) return;
  CaretSkip skip;
  skip.caret = caretPlace.index;
  skip.previous = previousIndex;
  skip.moveKind = static_cast<CaretMoveKind>(moveKind);
  skip.shape = CaretShape();
  // A typed word is always a place for the caret: the words' flags are gathered only when
  // the caret landed elsewhere.
  const std::int32_t count = caretPlace.text->GetCount();
  if (previousIndex != caretPlace.index && caretPlace.index >= 0 && caretPlace.index < count &&
      !IsGeneratedWord(caretPlace.text->GetWord(caretPlace.index)))
    return;
  if (skip.shape == CaretStreamShape::kPlain) {
    if (previousIndex != caretPlace.index)
      caretPlace.index = std::clamp<std::int32_t>(caretPlace.index, 0, count);
    return;
  }
  caretPlace.index = ::SkipGeneratedText(CaretWordsOf(*caretPlace.text), skip);
}

void ContentEditView::ShowCaret(bool scroll) {
  if (caretPlace.text == nullptr) return;
  SkipGeneratedText(CaretSkip::kNoPrevious, 0);
  if (caretPlace.InFieldText())
    PlaceFieldCaret();
  else if (caretPlace.InCellText())
    KeepCaretInCell();
  PlaceCursorBox(scroll);
  CaretShown();
}

void ContentEditView::KeepCaretInCell() {
  if (caretPlace.cell == nullptr) return;
  const std::int32_t lastFit = caretPlace.cell->GetLastFitIndex();
  const bool allFit = lastFit >= caretPlace.text->GetCount() - 1;
  if (allFit || caretPlace.index <= lastFit) return;
  caretPlace.index = std::max<std::int32_t>(lastFit, 0);
}

void ContentEditView::PlaceCursorBox(bool scroll) {
  CaretBox box;
  if (caretPlace.InLineText())
    static_cast<LineText*>(caretPlace.text)
        ->GetCaretPosition(caretPlace.index, insertion.size, box.x, box.y, box.width, box.height);
  else
    static_cast<FrameText*>(caretPlace.text)
        ->GetCaretPosition(caretPlace.index, insertion.size, box.x, box.y, box.width, box.height,
                           GetContentFonts());
  MoveCursorBox(box.x, box.y);
  SizeCursorBox(box.width, box.height);
  SetCursorBoxShape(
      WordHasMark(caretPlace.text->GetWord(caretPlace.index), FrameTextWord::kInBlock) ? 1 : 0);
  if (!scroll) return;
  ViewRect visible;
  GetVisibleArea(visible.left, visible.top, visible.right, visible.bottom);
  int x = 0, y = 0;
  if (CaretScrollOrigin(visible, box, IsSingleStreamEdit(), x, y)) ScrollTo(x, y);
}

// --- the insertion attributes ------------------------------------------------------------------

int ContentEditView::FixedEnglishFont() const {
  return GetFootnoteFixFontEng() ? GetFootnoteFontEngIndex() : -1;
}

void ContentEditView::TakeStreamFormat(BaseTextStream* stream) {
  if (stream == nullptr) return;
  if (const auto* line = dynamic_cast<const LineText*>(stream)) {
    TakeLineTextValues(*line);
  } else if (const auto* frame = dynamic_cast<const FrameText*>(stream)) {
    const bool field = dynamic_cast<const LinkTextStream*>(stream) != nullptr;
    TakeFrameValues(insertion, *frame, field ? FrameTextKind::kField : FrameTextKind::kCell);
  }
  TakeCharacterDefaults(insertion, *stream, FixedEnglishFont());
  SyncFontBoxes();
  SyncSizeBox();
}

void ContentEditView::TakeLineTextValues(const LineText& text) {
  insertion.frameDirection = text.GetDirection();
  insertion.lineAlignment = text.GetLineAlign();
  insertion.smallAlignment = text.GetSmallAlign();
  insertion.turnEnglish = text.GetTurnEnglish();
  insertion.charSpacing = text.GetCharSpacing();
  insertion.startIndent = text.GetLeadCount();
  insertion.endIndent = text.GetTailCount();
  insertion.gradualSize = text.GetGradualSize();
  insertion.gradualScale = text.GetGradualScale();
  insertion.rotationMode = text.GetRotationMode();
}

void ContentEditView::TakeWordFormat() {
  if (caretPlace.text == nullptr) return;
  caretPlace.index = std::max<std::int32_t>(caretPlace.index, 0);
  BaseWord* word = caretPlace.text->GetWord(caretPlace.index);
  if (word == nullptr) return;  // at the end: the format stays
  if (caretPlace.InLineText()) {
    if (const auto* lineWord = dynamic_cast<const LineTextWord*>(word))
      insertion.smallAlignment = lineWord->GetSmallAlign();
  } else if (const auto* frameWord = dynamic_cast<const FrameTextWord*>(word)) {
    TakeWordParagraphFormat(insertion, *frameWord, *static_cast<FrameText*>(caretPlace.text));
  }
  TakeWordCharacterFormat(insertion, *word, FixedEnglishFont());
  SyncFontBoxes();
  SyncSizeBox();
  SetMode(kTextEditing);
}

void ContentEditView::RefreshInsertFormat() {
  if (caretPlace.InCellText() && caretPlace.cell != nullptr)
    caretPlace.cell->GetMargins(insertion.cellMarginLeft, insertion.cellMarginRight,
                                insertion.cellMarginTop, insertion.cellMarginBottom);
  TakeStreamFormat(caretPlace.text);
  SyncDictionaryField();
}

bool ContentEditView::NewFrameText(TableFrame* frame, FrameText*& stream) {
  stream = new (std::nothrow) FrameText;
  if (stream == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (frame != nullptr) {
    frame->SetText(stream);
    frame->SetMargins(insertion.cellMarginLeft, insertion.cellMarginRight, insertion.cellMarginTop,
                      insertion.cellMarginBottom);
  }
  GiveFrameFormat(insertion, *stream, FixedEnglishFont());
  if (frame != nullptr) frame->Layout(GetContentFonts(), false);
  return true;
}

bool ContentEditView::NewLineText(GroupGraph* figure, LineText*& text) {
  text = new (std::nothrow) LineText(figure);
  if (text == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (figure != nullptr) figure->SetLineText(text);
  text->SetDirection(insertion.frameDirection);
  text->SetLineAlign(insertion.lineAlignment);
  text->SetSmallAlign(insertion.smallAlignment);
  text->SetCharSpacing(insertion.charSpacing);
  text->SetNotPrinted(insertion.notPrinted);
  text->SetTurnEnglish(insertion.turnEnglish);
  text->SetLeadCount(insertion.startIndent);
  text->SetTailCount(insertion.endIndent);
  const int fixed = FixedEnglishFont();
  text->SetDefaultFormat(insertion.chineseFont, fixed >= 0 ? fixed : insertion.englishFont,
                         insertion.size, insertion.scale, insertion.style, insertion.direction,
                         insertion.colour);
  return true;
}

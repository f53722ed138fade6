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
  if (stream == caretStream) return;
  if (caretStream != nullptr && caretKind == kFieldStream)
    LeaveFieldText();
  else if (caretStream != nullptr && caretKind == kCellStream)
    InvertCellOutline(caretStream);
  caretStream = stream;
  caretKind = kind;
  if (caretStream != nullptr && caretKind == kCellStream) InvertCellOutline(caretStream);
  SetMode(tools.mode);
}

void ContentEditView::TakePendingSelection() {
  pendingTaken = true;
  if (pendingStream == nullptr) return;
  if (pendingStream != caretStream && caretStream != nullptr && caretKind == kFieldStream)
    LeaveFieldText();
  std::int32_t start = 0, end = 0;
  pendingStream->GetSelection(start, end);
  caretIndex = start;
  currentFrame = pendingFrame;
  SetCaretStream(pendingStream, pendingKind);
}

void ContentEditView::HideSelections() {
  CaretScreenDrawing screen(*this);
  std::int32_t first = 0, last = 0;
  BaseTextStream* forgotten = pendingStream;
  if (pendingStream != nullptr) {
    VisibleRange(pendingStream, pendingKind, pendingFrame, first, last);
    pendingStream->ClearSelection(screen.Get(), first, last);
    pendingStream = nullptr;
    pendingKind = 0;
    pendingFrame = nullptr;
  }
  // The caret's text keeps its selection for the command; only its highlight goes.
  if (caretStream == nullptr || caretStream == forgotten || !caretStream->HasSelection()) return;
  std::int32_t start = 0, end = 0;
  caretStream->GetSelection(start, end);
  VisibleRange(caretStream, caretKind, currentFrame, first, last);
  caretStream->InvertRange(screen.Get(), start, end, first, last, caretKind != kLineStream);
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
  if (caretStream != text) {
    TableFrame* previous = caretKind == kCellStream ? currentFrame : nullptr;
    currentFrame = cell;
    SetCaretStream(text, kCellStream);
    if (previous != nullptr && previous != cell && previous->IsEmpty())
      if (DocData* content = GetPageContent()) content->GetTables().RemoveEmptyCells(cell);
  }
  if (toEnd) {
    caretIndex = text->GetCount();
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
  currentFrame = cell;
  SetCaretStream(text, kCellStream);
  return true;
}

void ContentEditView::PlaceCaretAtPoint(int x, int y) {
  std::int32_t first = 0, last = 0;
  VisibleRange(caretStream, caretKind, currentFrame, first, last);
  last = std::min(last, caretStream->GetCount() - 1);
  caretIndex = caretStream->GetCount() == 0
                   ? 0
                   : caretStream->HitTest(x, y, first, last, GetContentFonts(), nullptr);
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
  if (caretStream == nullptr) return;
  if (caretKind != kFieldStream) {
    last = caretStream->GetCount() - 1;
    return;
  }
  const WordRange run = EditableRun(GeneratedFlags(*caretStream), index);
  first = run.first;
  last = run.last;
}

// --- showing the caret -------------------------------------------------------------------------

void ContentEditView::SkipGeneratedText(std::int32_t previousIndex, int moveKind) {
  if (caretStream == nullptr) return;
  CaretSkip skip;
  skip.caret = caretIndex;
  skip.previous = previousIndex;
  skip.moveKind = static_cast<CaretMoveKind>(moveKind);
  skip.shape = CaretShape();
  // A typed word is always a place for the caret: the words' flags are gathered only when
  // the caret landed elsewhere.
  const std::int32_t count = caretStream->GetCount();
  if (previousIndex != caretIndex && caretIndex >= 0 && caretIndex < count &&
      !IsGeneratedWord(caretStream->GetWord(caretIndex)))
    return;
  if (skip.shape == CaretStreamShape::kPlain) {
    if (previousIndex != caretIndex) caretIndex = std::clamp<std::int32_t>(caretIndex, 0, count);
    return;
  }
  caretIndex = ::SkipGeneratedText(CaretWordsOf(*caretStream), skip);
}

void ContentEditView::ShowCaret(bool scroll) {
  if (caretStream == nullptr) return;
  SkipGeneratedText(CaretSkip::kNoPrevious, 0);
  if (caretKind == kFieldStream)
    PlaceFieldCaret();
  else if (caretKind == kCellStream)
    KeepCaretInCell();
  PlaceCursorBox(scroll);
  CaretShown();
}

void ContentEditView::KeepCaretInCell() {
  if (currentFrame == nullptr) return;
  const std::int32_t lastFit = currentFrame->GetLastFitIndex();
  const bool allFit = lastFit >= caretStream->GetCount() - 1;
  if (allFit || caretIndex <= lastFit) return;
  caretIndex = std::max<std::int32_t>(lastFit, 0);
}

void ContentEditView::PlaceCursorBox(bool scroll) {
  CaretBox box;
  if (caretKind == kLineStream)
    static_cast<LineText*>(caretStream)
        ->GetCaretPosition(caretIndex, insertion.size, box.x, box.y, box.width, box.height);
  else
    static_cast<FrameText*>(caretStream)
        ->GetCaretPosition(caretIndex, insertion.size, box.x, box.y, box.width, box.height,
                           GetContentFonts());
  MoveCursorBox(box.x, box.y);
  SizeCursorBox(box.width, box.height);
  SetCursorBoxShape(WordHasMark(caretStream->GetWord(caretIndex), FrameTextWord::kInBlock) ? 1 : 0);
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
  if (caretStream == nullptr) return;
  caretIndex = std::max<std::int32_t>(caretIndex, 0);
  BaseWord* word = caretStream->GetWord(caretIndex);
  if (word == nullptr) return;  // at the end: the format stays
  if (caretKind == kLineStream) {
    if (const auto* lineWord = dynamic_cast<const LineTextWord*>(word))
      insertion.smallAlignment = lineWord->GetSmallAlign();
  } else if (const auto* frameWord = dynamic_cast<const FrameTextWord*>(word)) {
    TakeWordParagraphFormat(insertion, *frameWord, *static_cast<FrameText*>(caretStream));
  }
  TakeWordCharacterFormat(insertion, *word, FixedEnglishFont());
  SyncFontBoxes();
  SyncSizeBox();
  SetMode(kTextEditing);
}

void ContentEditView::RefreshInsertFormat() {
  if (caretKind == kCellStream && currentFrame != nullptr)
    currentFrame->GetMargins(insertion.cellMarginLeft, insertion.cellMarginRight,
                             insertion.cellMarginTop, insertion.cellMarginBottom);
  TakeStreamFormat(caretStream);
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

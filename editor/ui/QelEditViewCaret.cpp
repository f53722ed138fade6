// The caret stream, the caret shown as the cursor box, the format new text takes, and the
// phrase picker following the caret's field.
#include <algorithm>
#include <new>
#include <vector>

#include "base/Error.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/LineTextWord.h"
#include "content/TableFrame.h"
#include "docfile/LinkTextStream.h"
#include "docfile/ui/BakDataWindow.h"
#include "editor/CaretScroll.h"
#include "editor/GeneratedTextSkip.h"
#include "editor/InsertionFormat.h"
#include "editor/ScaleViewZoom.h"
#include "editor/ui/QelEditView.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/InputAidSettings.h"
#include "input/ui/DictionInputWindow.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "platform/ui/TClientDC.h"
#include "render/GDI.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/WordMarks.h"

namespace {

/// A drawing interface on the view's window for drawing at once, outside painting.
class ScreenDrawing {
 public:
  explicit ScreenDrawing(PrintWindow& view)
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
    const auto* frameWord = dynamic_cast<const FrameTextWord*>(word);
    CaretWord& flags = words[static_cast<std::size_t>(i)];
    flags.generated = IsGeneratedWord(word);
    flags.marker = word->GetCode() == BaseWord::kFrameName;
    flags.lineBreak = word->GetCode() == BaseWord::kLineEnd;
    flags.lineStart = frameWord != nullptr && frameWord->HasMark(FrameTextWord::kLineStart);
  }
  return words;
}

}  // namespace

// --- the caret's text ------------------------------------------------------------------------

void QelEditView::SetCaretStream(BaseTextStream* stream, int kind) {
  if (stream == caretStream) return;
  if (caretStream != nullptr && caretKind == kFieldStream)
    static_cast<LinkTextStream*>(caretStream)->LayoutAll(document.GetFontData());
  else if (caretStream != nullptr && caretKind == kCellStream)
    InvertCellOutline(caretStream);
  caretStream = stream;
  caretKind = kind;
  if (caretStream != nullptr && caretKind == kCellStream) InvertCellOutline(caretStream);
  SetMode(currentMode);
}

void QelEditView::TakePendingSelection() {
  pendingTaken = true;
  if (pendingStream == nullptr) return;
  if (pendingStream != caretStream && caretStream != nullptr && caretKind == kFieldStream)
    static_cast<LinkTextStream*>(caretStream)->LayoutAll(document.GetFontData());
  std::int32_t start = 0, end = 0;
  pendingStream->GetSelection(start, end);
  caretIndex = start;
  currentFrame = pendingFrame;
  SetCaretStream(pendingStream, pendingKind);
}

void QelEditView::HideSelections() {
  ScreenDrawing screen(*this);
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

void QelEditView::VisibleRange(BaseTextStream* stream, int kind, TableFrame* frame,
                               std::int32_t& first, std::int32_t& last) {
  first = 0;
  last = BaseTextStream::kAllVisible;
  if (kind == kFieldStream)
    static_cast<LinkTextStream*>(stream)->GetPageRange(currentPage, first, last);
  else if (kind == kCellStream && frame != nullptr)
    last = frame->GetLastFitIndex();
}

void QelEditView::InvertCellOutline(BaseTextStream* cellText) {
  ScreenDrawing screen(*this);
  static_cast<FrameText*>(cellText)->DrawFrameOutline(*screen.Get());
}

// --- showing the caret -------------------------------------------------------------------------

void QelEditView::SkipGeneratedText(std::int32_t previousIndex, int moveKind) {
  if (caretStream == nullptr) return;
  CaretSkip skip;
  skip.caret = caretIndex;
  skip.previous = previousIndex;
  skip.moveKind = static_cast<CaretMoveKind>(moveKind);
  if (caretKind == kFieldStream && document.IsBackgroundEdit())
    skip.shape = CaretStreamShape::kBackgroundEdit;
  else if (caretKind == kFieldStream && static_cast<LinkTextStream*>(caretStream)->IsImported())
    skip.shape = CaretStreamShape::kHost;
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

void QelEditView::ShowCaret(bool scroll) {
  if (caretStream == nullptr) return;
  SkipGeneratedText(CaretSkip::kNoPrevious, 0);
  if (caretKind == kFieldStream) {
    auto* field = static_cast<LinkTextStream*>(caretStream);
    int page = currentPage;
    TableFrame* cell = nullptr;
    if (field->FindCaretFrame(caretIndex, page, cell, document.GetFontData()))
      GotoPage(page, false);
    // A found cell is the one the caret opens after a break: binding it gave the field the
    // cell's rectangle and format, and no word of the field stands in it yet.
    if (cell != nullptr) TakeStreamFormat(field);
    SkipGeneratedText(CaretSkip::kNoPrevious, 0);
  } else if (caretKind == kCellStream) {
    KeepCaretInCell();
  }
  PlaceCursorBox(scroll);
  RefreshPageNumber();
}

void QelEditView::KeepCaretInCell() {
  if (currentFrame == nullptr) return;
  const std::int32_t lastFit = currentFrame->GetLastFitIndex();
  const bool allFit = lastFit >= caretStream->GetCount() - 1;
  if (allFit || caretIndex <= lastFit) return;
  caretIndex = std::max<std::int32_t>(lastFit, 0);
}

void QelEditView::PlaceCursorBox(bool scroll) {
  CaretBox box;
  FontData* fonts = document.GetFontData();
  if (caretKind == kLineStream)
    static_cast<LineText*>(caretStream)
        ->GetCaretPosition(caretIndex, insertion.size, box.x, box.y, box.width, box.height);
  else
    static_cast<FrameText*>(caretStream)
        ->GetCaretPosition(caretIndex, insertion.size, box.x, box.y, box.width, box.height, fonts);
  MoveCursorBox(box.x, box.y);
  SizeCursorBox(box.width, box.height);
  const auto* word = dynamic_cast<const FrameTextWord*>(caretStream->GetWord(caretIndex));
  SetCursorBoxShape(word != nullptr && word->HasMark(FrameTextWord::kInBlock) ? 1 : 0);
  if (!scroll) return;
  ViewRect visible;
  GetVisibleArea(visible.left, visible.top, visible.right, visible.bottom);
  int x = 0, y = 0;
  if (CaretScrollOrigin(visible, box, document.IsBackgroundEdit(), x, y)) ScrollTo(x, y);
}

// --- the insertion attributes ------------------------------------------------------------------

int QelEditView::FixedEnglishFont() const {
  return GetFootnoteFixFontEng() ? GetFootnoteFontEngIndex() : -1;
}

void QelEditView::TakeStreamFormat(BaseTextStream* stream) {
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

void QelEditView::TakeLineTextValues(const LineText& text) {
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

void QelEditView::TakeWordFormat() {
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

void QelEditView::RefreshInsertFormat() {
  if (caretKind == kCellStream && currentFrame != nullptr)
    currentFrame->GetMargins(insertion.cellMarginLeft, insertion.cellMarginRight,
                             insertion.cellMarginTop, insertion.cellMarginBottom);
  TakeStreamFormat(caretStream);
  SyncDictionaryField();
}

bool QelEditView::NewFrameText(TableFrame* frame, FrameText*& stream) {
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
  if (frame != nullptr) frame->Layout(document.GetFontData(), false);
  return true;
}

bool QelEditView::NewLineText(GroupGraph* figure, LineText*& text) {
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

// --- zoom and the start of editing ---------------------------------------------------------------

void QelEditView::ApplyScaleViewRate() {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0, width = 0, height = 0;
  GetVisibleArea(x0, y0, x1, y1);
  GetPageSize(width, height);
  const ScaleViewZoom zoom = ScaleViewRectFor(settings.scaleViewRate, x0, y0, width, height);
  if (zoom.kind == ScaleViewZoom::kActualSize)
    SetZoomMode(PageViewport::kActualSize);
  else if (zoom.kind == ScaleViewZoom::kToRect)
    ZoomToRect(zoom.rect.left, zoom.rect.top, zoom.rect.right, zoom.rect.bottom);
}

void QelEditView::StartTextEditing() {
  if (paletteWasOpen) ReopenSymbolPalette();
  ApplyScaleViewRate();
  RefreshInsertFormat();
  ShowCaret(true);
  ShowCursorBox();
  SetMode(kTextEditing);
}

// --- the phrase picker
// -----------------------------------------------------------------------------

bool QelEditView::GetFieldDictionaryName(const std::string& fieldName, std::string& out) {
  out.clear();
  if (fieldName.empty()) return false;
  LinkTextStream* field = document.GetMainField(fieldName.c_str());
  if (field == nullptr) return false;
  out = field->GetAltName();
  return true;
}

void QelEditView::SyncDictionaryField() {
  if (caretStream == nullptr) {
    ClosePhrasePicker();
    BakDataWindow::ShowField("");
    return;
  }
  if (caretKind == kFieldStream) {
    const std::string name = GetCaretFieldName();
    if (name.empty()) {
      historyField = nullptr;
      return;
    }
    std::string dictionary;
    if (!GetFieldDictionaryName(name, dictionary) || dictionary.empty()) return;
    if (document.IsBackgroundEdit()) {
      if (name != lastFieldName && IsGeneratedWord(caretStream->GetWord(caretIndex))) {
        caretStream->CopyFormat(document.GetMainField(name.c_str()));
        TakeStreamFormat(caretStream);
        ShowCaret(false);
      } else {
        TakeWordFormat();
      }
    }
    if (document.IsBackgroundEdit() || static_cast<LinkTextStream*>(caretStream)->IsImported()) {
      lastFieldName = name;
      SetMode(currentMode);
    }
    settings.dictionField = dictionary;
  } else if (settings.dictionField.empty() && dictionFile != nullptr &&
             dictionFile->FieldAt(0) != nullptr) {
    settings.dictionField = dictionFile->FieldAt(0)->GetName();
  }
  if (openMode != kModeNormal || dictionFile == nullptr || settings.dictionEnable == 0)
    ClosePhrasePicker();
  else
    ShowPhrasePicker();
}

void QelEditView::ShowPhrasePicker() {
  phrasePickerShown = true;
  ShowDictionInputField(dictionFile, settings.dictionField.c_str(), openMode);
  const int fixedEnglish = FixedEnglishFont();
  SetDictionInputWindowFonts(insertion.chineseFont,
                             fixedEnglish >= 0 ? fixedEnglish : insertion.englishFont);
  SetDictionInputWindowFootnoteType(document.GetFootnoteType());
  SetDictionInputWindowDisplayType(document.GetDisplayType());
}

void QelEditView::ClosePhrasePicker() {
  phrasePickerShown = false;
  CloseDictionInputWindow();
}

void QelEditView::ReopenSymbolPalette() {
  if (!IsSpecialCodeWindowOpen()) OpenSymbolPalette();
}

void QelEditView::OpenSymbolPalette() {
  OpenSpecialCodeWindow();
  SetSpecialCodeWindowFonts(insertion.chineseFont, insertion.englishFont);
  SetSpecialCodeWindowFootnoteType(document.GetFootnoteType());
  SetSpecialCodeWindowDisplayType(document.GetDisplayType());
}

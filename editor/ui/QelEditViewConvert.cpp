// Conversions of existing text (numbers, punctuation, footnote codes) inside the caret's text
// or over the whole document, and the special strings put in at the caret.
#include <algorithm>
#include <cstdint>
#include <string>

#include "content/LineText.h"
#include "dialogs/ui/FootnoteTranslateSelector.h"
#include "dialogs/ui/SelectDateString.h"
#include "dialogs/ui/TransNumber.h"
#include "editor/ui/QelEditView.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "text/FrameText.h"

namespace {

/// The size of the date and time pickers' texts.
constexpr int kPickedTextSize = 160;

}  // namespace

void QelEditView::FindConvertCommands() {
  Responses.AddCommand(1571, [this] { CmConvertNumbers(); });
  Responses.AddCommand(1572, [this] { CmCorrectBrackets(); });
  Responses.AddCommand(1573, [this] { CmConvertFootnoteCodes(); });
  Responses.AddCommand(1574, [this] { SetMode(kTextEditing); });
  Responses.AddCommand(1575, [this] { SetMode(kTextEditing); });
  Responses.AddCommand(1556, [this] { CmSymbolPalette(); });
  Responses.AddCommand(1586, [this] { CmInsertDate(); });
  Responses.AddCommand(1587, [this] { CmInsertTime(); });
}

// --- conversions of existing text ------------------------------------------------------------

template <typename InText, typename InDocument>
void QelEditView::RunConversion(unsigned command, InText inText, InDocument inDocument) {
  if (caretStream != nullptr) {
    TakePendingSelection();
    std::int32_t first = 0, last = caretStream->GetCount() - 1;
    if (pendingStream == caretStream) caretStream->GetSelection(first, last);
    RecordTextUndo();
    if (inText(first, last) >= 0) AfterTextChange();
    return;
  }
  RecordUndo(command);
  if (!inDocument()) return;
  document.Layout();
  RefreshPageNumber();
  modified = true;
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

void QelEditView::CmConvertNumbers() {
  if (IsLocked()) return;
  SetMode(kTextEditing);
  int kind = 0;  // the dialog starts on the first conversion each time
  if (!RunTransNumber(this, &kind)) return;
  RunConversion(
      1571,
      [this, kind](std::int32_t first, std::int32_t last) {
        // Words the conversion makes take the format new text would take here.
        const int fixed = FixedEnglishFont();
        caretStream->SetDefaultFormat(
            insertion.chineseFont, fixed >= 0 ? fixed : insertion.englishFont, insertion.size,
            insertion.scale, insertion.style, insertion.direction, insertion.colour);
        caretIndex = std::min(caretIndex, caretStream->GetCount());
        return caretStream->ConvertRange(kind, first, last);
      },
      [this, kind] { return document.ConvertTextAll(kind); });
}

void QelEditView::CmCorrectBrackets() {
  if (IsLocked()) return;
  SetMode(kTextEditing);
  RunConversion(
      1572,
      [this](std::int32_t first, std::int32_t last) { return PunctuationToDirection(first, last); },
      [this] { return document.ConvertPunctuationAll(); });
}

void QelEditView::CmConvertFootnoteCodes() {
  if (IsLocked()) return;
  SetMode(kTextEditing);
  int from = document.GetFootnoteType();
  int to = from;
  if (!RunFootnoteTranslateSelector(this, &from, &to)) return;
  RunConversion(
      1573,
      [this, from, to](std::int32_t first, std::int32_t last) {
        return caretStream->ConvertSpecialCodes(from, to, first, last);
      },
      [this, from, to] { return document.ConvertSpecialCodesAll(from, to); });
}

std::int32_t QelEditView::PunctuationToDirection(std::int32_t from, std::int32_t to) {
  if (caretStream == nullptr) return -1;
  if (caretKind == kLineStream)
    return static_cast<LineText*>(caretStream)->ConvertPunctuationForDirection(from, to);
  return static_cast<FrameText*>(caretStream)->ConvertPunctuationForDirection(from, to);
}

void QelEditView::ConvertPunctuationRange(std::int32_t from, std::int32_t to) {
  if (PunctuationToDirection(from, to) >= 0) AfterTextChange();
}

// --- special strings at the caret ---------------------------------------------------------------

void QelEditView::CmSymbolPalette() {
  SetMode(kTextEditing);
  if (IsSpecialCodeWindowOpen()) {
    paletteWasOpen = false;
    CloseSpecialCodeWindow();
    return;
  }
  paletteWasOpen = true;
  OpenSymbolPalette();
}

void QelEditView::CmInsertDate() {
  if (IsLocked() || caretStream == nullptr) return;
  char text[kPickedTextSize] = {};
  if (SelectDateString(this, text, kPickedTextSize)) InsertPickedText(text);
}

void QelEditView::CmInsertTime() {
  if (IsLocked() || caretStream == nullptr) return;
  char text[kPickedTextSize] = {};
  if (SelectTimeString(this, text, kPickedTextSize)) InsertPickedText(text);
}

void QelEditView::InsertPickedText(const char* text) {
  if (caretStream == nullptr || text[0] == '\0') return;
  InsertTextAtCaret(text);
}

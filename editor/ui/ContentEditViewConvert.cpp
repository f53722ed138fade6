// Conversions of existing text (numbers, punctuation, footnote codes) inside the caret's text
// or over the whole content, and the special strings put in at the caret.
#include <algorithm>
#include <cstdint>
#include <string>

#include "content/DocData.h"
#include "content/LineText.h"
#include "dialogs/ui/FootnoteTranslateSelector.h"
#include "dialogs/ui/NumberInput.h"
#include "dialogs/ui/SelectDateString.h"
#include "dialogs/ui/TransNumber.h"
#include "editor/CommandIds.h"
#include "editor/ui/ContentEditView.h"
#include "input/ui/SpcCodeInput.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "text/FrameText.h"

namespace {

/// The size of the date and time pickers' texts.
constexpr int kPickedTextSize = 160;

}  // namespace

void ContentEditView::FindConvertCommands() {
  Responses.AddCommand(cmd::kConvertNumbers, [this] { CmConvertNumbers(); });
  Responses.AddCommand(cmd::kCorrectBrackets, [this] { CmCorrectBrackets(); });
  Responses.AddCommand(cmd::kConvertFootnoteCodes, [this] { CmConvertFootnoteCodes(); });
  Responses.AddCommand(cmd::kSymbolPalette, [this] { CmSymbolPalette(); });
  Responses.AddCommand(cmd::kInsertDate, [this] { CmInsertDate(); });
  Responses.AddCommand(cmd::kInsertTime, [this] { CmInsertTime(); });
  Responses.AddCommand(cmd::kSpecialCode, [this] { CmSpecialCode(); });
  Responses.AddCommand(cmd::kNumberInput, [this] { CmNumberInput(); });
}

// --- conversions of existing text ------------------------------------------------------------

template <typename InText, typename InContent>
void ContentEditView::RunConversion(unsigned command, InText inText, InContent inContent) {
  if (caretPlace.text != nullptr) {
    TakePendingSelection();
    std::int32_t first = 0, last = caretPlace.text->GetCount() - 1;
    if (pendingBlock.text == caretPlace.text) caretPlace.text->GetSelection(first, last);
    RecordTextUndo();
    if (inText(first, last) >= 0) AfterTextChange();
    return;
  }
  RecordUndo(command);
  if (!inContent()) return;
  WholeContentConverted();
  MarkModified();
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

void ContentEditView::CmConvertNumbers() {
  if (IsLocked()) return;
  SetMode(kTextEditing);
  int kind = 0;  // the dialog starts on the first conversion each time
  if (!RunTransNumber(this, &kind)) return;
  RunConversion(
      cmd::kConvertNumbers,
      [this, kind](std::int32_t first, std::int32_t last) {
        // Words the conversion makes take the format new text would take here.
        const int fixed = FixedEnglishFont();
        caretPlace.text->SetDefaultFormat(
            insertion.chineseFont, fixed >= 0 ? fixed : insertion.englishFont, insertion.size,
            insertion.scale, insertion.style, insertion.direction, insertion.colour);
        caretPlace.index = std::min(caretPlace.index, caretPlace.text->GetCount());
        return caretPlace.text->ConvertRange(kind, first, last);
      },
      [this, kind] { return ConvertWholeContent(cmd::kConvertNumbers, kind, 0); });
}

void ContentEditView::CmCorrectBrackets() {
  if (IsLocked()) return;
  SetMode(kTextEditing);
  RunConversion(
      cmd::kCorrectBrackets,
      [this](std::int32_t first, std::int32_t last) { return PunctuationToDirection(first, last); },
      [this] { return ConvertWholeContent(cmd::kCorrectBrackets, 0, 0); });
}

void ContentEditView::CmConvertFootnoteCodes() {
  if (IsLocked()) return;
  SetMode(kTextEditing);
  int from = GetFootnoteConvention();
  int to = from;
  if (!RunFootnoteTranslateSelector(this, &from, &to)) return;
  RunConversion(
      cmd::kConvertFootnoteCodes,
      [this, from, to](std::int32_t first, std::int32_t last) {
        return caretPlace.text->ConvertSpecialCodes(from, to, first, last);
      },
      [this, from, to] { return ConvertWholeContent(cmd::kConvertFootnoteCodes, from, to); });
}

std::int32_t ContentEditView::PunctuationToDirection(std::int32_t from, std::int32_t to) {
  if (caretPlace.text == nullptr) return -1;
  if (caretPlace.InLineText())
    return static_cast<LineText*>(caretPlace.text)->ConvertPunctuationForDirection(from, to);
  return static_cast<FrameText*>(caretPlace.text)->ConvertPunctuationForDirection(from, to);
}

void ContentEditView::ConvertPunctuationRange(std::int32_t from, std::int32_t to) {
  if (PunctuationToDirection(from, to) >= 0) AfterTextChange();
}

bool ContentEditView::ConvertWholeContent(unsigned command, int first, int second) {
  DocData* page = GetPageContent();
  if (page == nullptr) return false;
  if (command == cmd::kConvertNumbers) return page->ConvertTexts(first);
  if (command == cmd::kCorrectBrackets) return page->ConvertTextPunctuation();
  return page->ConvertTextSpecialCodes(first, second);
}

// --- special strings at the caret ---------------------------------------------------------------

void ContentEditView::CmSymbolPalette() {
  SetMode(kTextEditing);
  if (IsSpecialCodeWindowOpen()) {
    SetPaletteWasOpen(false);
    CloseSpecialCodeWindow();
    return;
  }
  SetPaletteWasOpen(true);
  OpenSymbolPalette();
}

void ContentEditView::CmSpecialCode() {
  if (IsLocked() || caretPlace.text == nullptr) return;
  std::uint32_t code = 0;
  if (!RunSpcCodeInput(this, insertion.chineseFont, GetFootnoteConvention(), GetDisplayConvention(),
                       code)) {
    return;
  }
  const char text[] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF), '\0'};
  InsertPickedText(text);
}

void ContentEditView::CmNumberInput() {
  if (IsLocked() || caretPlace.text == nullptr) return;
  char text[NumberInput::kResultSize] = {};
  if (RunNumberInput(this, text)) InsertPickedText(text);
}

void ContentEditView::CmInsertDate() {
  if (IsLocked() || caretPlace.text == nullptr) return;
  char text[kPickedTextSize] = {};
  if (SelectDateString(this, text, kPickedTextSize)) InsertPickedText(text);
}

void ContentEditView::CmInsertTime() {
  if (IsLocked() || caretPlace.text == nullptr) return;
  char text[kPickedTextSize] = {};
  if (SelectTimeString(this, text, kPickedTextSize)) InsertPickedText(text);
}

void ContentEditView::InsertPickedText(const char* text) {
  if (caretPlace.text == nullptr || text[0] == '\0') return;
  InsertTextAtCaret(text);
}

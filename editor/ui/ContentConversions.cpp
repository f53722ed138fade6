/*
 * Runs the commands that convert numbers, brackets and footnote codes, and those that put a picked
 * symbol, number, date or time at the caret. The three conversions pass two callbacks to
 * RunConversion, which picks the caret's text when there is one and the whole content otherwise.
 * The insert commands need an unlocked view and a caret text before their dialog opens, and hand
 * the result to InsertPickedText. All state, such as the caret, the block and the insertion
 * format, lives in the view.
 */
#include "editor/ui/ContentConversions.h"

#include <algorithm>
#include <cstdint>
#include <string>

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

// --- conversions of existing text ------------------------------------------------------------

template <typename InText, typename InContent>
void ContentConversions::RunConversion(unsigned command, InText inText, InContent inContent) {
  if (view.caretPlace.text != nullptr) {
    // The pending selection is taken in before the block is compared with the caret's text, since
    // that comparison decides the range.
    view.TakePendingSelection();
    // The range is inclusive and starts as the whole text: 12 items give 0..11, an empty text
    // 0..-1. It is narrowed only when the marked block lies in this same text; a block in another
    // text is ignored.
    std::int32_t first = 0, last = view.caretPlace.text->GetCount() - 1;
    if (view.pendingBlock.text == view.caretPlace.text)
      view.caretPlace.text->GetSelection(first, last);
    // The step is recorded before the text changes, because undo needs the former state.
    view.RecordTextUndo();
    // The result is an index, so 0 means a change at the very first item; only a negative value
    // means nothing changed.
    if (inText(first, last) >= 0) view.AfterTextChange();
    return;
  }
  // Without a caret text the step is recorded under the command's number, again before the change.
  // Relayout, the modified mark and the repaint follow only when something was converted.
  view.RecordUndo(command);
  if (!inContent()) return;
  view.WholeContentConverted();
  view.MarkModified();
  view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
}

void ContentConversions::CmConvertNumbers() {
  if (view.IsLocked()) return;
  view.SetMode(cmd::kTextEditing);
  int kind = 0;  // the dialog starts on the first conversion each time
  if (!RunTransNumber(&view, &kind)) return;
  RunConversion(
      cmd::kConvertNumbers,
      [this, kind](std::int32_t first, std::int32_t last) {
        // Words the conversion makes take the format new text would take here.
        const int fixed = view.FixedEnglishFont();
        // FixedEnglishFont gives -1 when no fixed font is on, and the insertion's own English font
        // is used then. Font 0 is a valid fixed font, hence the test for >= 0.
        view.caretPlace.text->SetDefaultFormat(
            view.insertion.chineseFont, fixed >= 0 ? fixed : view.insertion.englishFont,
            view.insertion.size, view.insertion.scale, view.insertion.style,
            view.insertion.direction, view.insertion.colour);
        // The caret may stand just past the last item but no further: with 5 items an index of 7
        // becomes 5.
        view.caretPlace.index = std::min(view.caretPlace.index, view.caretPlace.text->GetCount());
        return view.caretPlace.text->ConvertRange(kind, first, last);
      },
      [this, kind] { return view.ConvertWholeContent(cmd::kConvertNumbers, kind, 0); });
}

void ContentConversions::CmCorrectBrackets() {
  if (view.IsLocked()) return;
  view.SetMode(cmd::kTextEditing);
  RunConversion(
      cmd::kCorrectBrackets,
      [this](std::int32_t first, std::int32_t last) { return PunctuationToDirection(first, last); },
      [this] { return view.ConvertWholeContent(cmd::kCorrectBrackets, 0, 0); });
}

void ContentConversions::CmConvertFootnoteCodes() {
  if (view.IsLocked()) return;
  view.SetMode(cmd::kTextEditing);
  // Both conventions start as the view's current one; the dialog may change either through its
  // pointer, and cancelling leaves the text untouched.
  int from = view.GetFootnoteConvention();
  int to = from;
  if (!RunFootnoteTranslateSelector(&view, &from, &to)) return;
  RunConversion(
      cmd::kConvertFootnoteCodes,
      [this, from, to](std::int32_t first, std::int32_t last) {
        return view.caretPlace.text->ConvertSpecialCodes(from, to, first, last);
      },
      [this, from, to] { return view.ConvertWholeContent(cmd::kConvertFootnoteCodes, from, to); });
}

// The casts are unchecked, so InLineText must agree with the real type of the caret's text.
// Without a caret text the -1 reads as "nothing changed" to both callers.
std::int32_t ContentConversions::PunctuationToDirection(std::int32_t from, std::int32_t to) {
  if (view.caretPlace.text == nullptr) return -1;
  if (view.caretPlace.InLineText())
    return static_cast<LineText*>(view.caretPlace.text)->ConvertPunctuationForDirection(from, to);
  return static_cast<FrameText*>(view.caretPlace.text)->ConvertPunctuationForDirection(from, to);
}

// Records no undo step, unlike the command that goes through RunConversion; a caller that wants
// one has to open it beforehand.
void ContentConversions::ConvertPunctuationRange(std::int32_t from, std::int32_t to) {
  if (PunctuationToDirection(from, to) >= 0) view.AfterTextChange();
}

// --- special strings at the caret ---------------------------------------------------------------

void ContentConversions::CmSymbolPalette() {
  view.SetMode(cmd::kTextEditing);
  // The command is a toggle. The remembered flag is updated along with the window, so a palette
  // closed by this command is not noted as open.
  if (IsSpecialCodeWindowOpen()) {
    view.SetPaletteWasOpen(false);
    CloseSpecialCodeWindow();
    return;
  }
  view.SetPaletteWasOpen(true);
  view.OpenSymbolPalette();
}

void ContentConversions::CmSpecialCode() {
  if (view.IsLocked() || view.caretPlace.text == nullptr) return;
  std::uint32_t code = 0;
  if (!RunSpcCodeInput(&view, view.insertion.chineseFont, view.GetFootnoteConvention(),
                       view.GetDisplayConvention(), code)) {
    return;
  }
  // The high byte goes first: 0xA4A1 becomes the bytes A4 A1 and a terminator. A code of 0 yields
  // an empty text, which InsertPickedText drops.
  const char text[] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF), '\0'};
  InsertPickedText(text);
}

void ContentConversions::CmNumberInput() {
  if (view.IsLocked() || view.caretPlace.text == nullptr) return;
  // The buffer starts zeroed, so a dialog that accepts without writing anything leaves an empty
  // text and nothing is inserted.
  char text[NumberInput::kResultSize] = {};
  if (RunNumberInput(&view, text)) InsertPickedText(text);
}

void ContentConversions::CmInsertDate() {
  if (view.IsLocked() || view.caretPlace.text == nullptr) return;
  char text[kPickedTextSize] = {};
  if (SelectDateString(&view, text, kPickedTextSize)) InsertPickedText(text);
}

void ContentConversions::CmInsertTime() {
  if (view.IsLocked() || view.caretPlace.text == nullptr) return;
  char text[kPickedTextSize] = {};
  if (SelectTimeString(&view, text, kPickedTextSize)) InsertPickedText(text);
}

void ContentConversions::InsertPickedText(const char* text) {
  if (view.caretPlace.text == nullptr || text[0] == '\0') return;
  view.InsertTextAtCaret(text);
}

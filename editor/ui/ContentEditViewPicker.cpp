// The phrase picker and the symbol palette as both views show them: in the format new text
// takes and the code conventions of the view's document or form.
#include "base/StringList.h"
#include "editor/ui/ContentEditView.h"
#include "input/ui/DictionInputWindow.h"
#include "input/ui/SymbolPaletteWindow.h"

void ContentEditView::ShowPhrasePicker(DictionFile* file, const char* name, int mode) {
  phrasePickerShown = true;
  ShowDictionInputField(file, name, mode);
  const int fixedEnglish = FixedEnglishFont();
  SetDictionInputWindowFonts(insertion.chineseFont,
                             fixedEnglish >= 0 ? fixedEnglish : insertion.englishFont);
  SetDictionInputWindowFootnoteType(GetFootnoteConvention());
  SetDictionInputWindowDisplayType(GetDisplayConvention());
}

void ContentEditView::ShowPhraseList(StringList& values) {
  phrasePickerShown = values.GetCount() > 0;
  ShowDictionInputList(&values);
  SetDictionInputWindowFonts(insertion.chineseFont, insertion.englishFont);
  SetDictionInputWindowFootnoteType(GetFootnoteConvention());
  SetDictionInputWindowDisplayType(GetDisplayConvention());
}

void ContentEditView::ClosePhrasePicker() {
  phrasePickerShown = false;
  CloseDictionInputWindow();
}

void ContentEditView::ReopenSymbolPalette() {
  if (!IsSpecialCodeWindowOpen()) OpenSymbolPalette();
}

void ContentEditView::OpenSymbolPalette() {
  OpenSpecialCodeWindow();
  SetSpecialCodeWindowFonts(insertion.chineseFont, insertion.englishFont);
  SetSpecialCodeWindowFootnoteType(GetFootnoteConvention());
  SetSpecialCodeWindowDisplayType(GetDisplayConvention());
}

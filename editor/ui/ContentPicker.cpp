// The phrase picker and the symbol palette as both views show them: in the format new text
// takes and the code conventions of the view's document or form.
#include "editor/ui/ContentPicker.h"

#include "base/StringList.h"
#include "editor/ui/ContentEditView.h"
#include "input/ui/DictionInputWindow.h"
#include "input/ui/SymbolPaletteWindow.h"

// Passes the view's fonts and its footnote and display conventions to the input windows, which are
// free functions without a link to the view. Each show therefore opens the window first and then
// sets all three again. Only the picker's state is kept here, as a flag.
void ContentPicker::ShowPhrasePicker(DictionFile* file, const char* name, int mode) {
  phrasePickerShown = true;
  ShowDictionInputField(file, name, mode);
  // A negative number means no fixed font, so -1 gives the insertion's English font, while 0 is a
  // font and is used.
  const int fixedEnglish = view.FixedEnglishFont();
  SetDictionInputWindowFonts(view.insertion.chineseFont,
                             fixedEnglish >= 0 ? fixedEnglish : view.insertion.englishFont);
  SetDictionInputWindowFootnoteType(view.GetFootnoteConvention());
  SetDictionInputWindowDisplayType(view.GetDisplayConvention());
}

void ContentPicker::ShowPhraseList(StringList& values) {
  // An empty list still goes to the window, but the picker then counts as not shown.
  phrasePickerShown = values.GetCount() > 0;
  ShowDictionInputList(&values);
  SetDictionInputWindowFonts(view.insertion.chineseFont, view.insertion.englishFont);
  SetDictionInputWindowFootnoteType(view.GetFootnoteConvention());
  SetDictionInputWindowDisplayType(view.GetDisplayConvention());
}

void ContentPicker::ClosePhrasePicker() {
  phrasePickerShown = false;
  CloseDictionInputWindow();
}

void ContentPicker::ReopenSymbolPalette() {
  if (!IsSpecialCodeWindowOpen()) OpenSymbolPalette();
}

void ContentPicker::OpenSymbolPalette() {
  OpenSpecialCodeWindow();
  SetSpecialCodeWindowFonts(view.insertion.chineseFont, view.insertion.englishFont);
  SetSpecialCodeWindowFootnoteType(view.GetFootnoteConvention());
  SetSpecialCodeWindowDisplayType(view.GetDisplayConvention());
}

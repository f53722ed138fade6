// The phrase picker and the symbol palette of a page-content view, shown in the format new
// text takes and the code conventions of the view's document or form; it notes whether the
// picker was asked for and whether the palette was open when editing last ended.
#pragma once

class ContentEditView;
class DictionFile;
class StringList;

class ContentPicker {
 public:
  explicit ContentPicker(ContentEditView& owner) : view(owner) {}

  /// The picker shows the file's dictionary of that name, in the insertion fonts and the
  /// view's code conventions.
  void ShowPhrasePicker(DictionFile* file, const char* name, int mode);
  /// The picker lists fixed values instead; an empty list closes it.
  void ShowPhraseList(StringList& values);
  void ClosePhrasePicker();
  /// The symbol palette with the insertion fonts and the view's code conventions.
  void OpenSymbolPalette();
  /// The palette again, unless it is open.
  void ReopenSymbolPalette();

  /// Whether the view asked for the phrase picker at its last follow-up.
  bool IsPhrasePickerShown() const { return phrasePickerShown; }
  /// Whether the symbol palette was open when editing last ended; the views note it then.
  bool PaletteWasOpen() const { return paletteWasOpen; }
  void SetPaletteWasOpen(bool open) { paletteWasOpen = open; }

 private:
  ContentEditView& view;
  bool phrasePickerShown = false;
  bool paletteWasOpen = false;
};

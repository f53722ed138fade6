// The tool bar's font and size boxes, which show the format new text takes.
#include <string>
#include <utility>

#include "editor/FormatCommandRules.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/EditorHost.h"
#include "input/ui/DictionInputWindow.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "render/FontTables.h"

void ContentEditView::SyncFontBoxes() {
  SetSpecialCodeWindowFonts(insertion.chineseFont, insertion.englishFont);
  SetDictionInputWindowFonts(insertion.chineseFont, insertion.englishFont);
  EditorHost& host = EditorHost::Current();
  const std::pair<int, const char*> boxes[] = {
      {kChineseFontBox, GetChineseFontName(insertion.chineseFont)},
      {cmd::kAsciiFontBox, GetFontName(insertion.englishFont)},
  };
  bool shown = false;
  for (const auto& [box, face] : boxes) {
    std::string text;
    if (!host.GetToolBoxText(box, text)) continue;
    shown = true;
    if (text != face) host.SetToolBoxText(box, face);
  }
  // A choice from a box's list leaves the keyboard with the view.
  if (shown && IsWindow()) SetFocus();
}

void ContentEditView::SyncSizeBox() {
  EditorHost& host = EditorHost::Current();
  std::string shown;
  if (!host.GetToolBoxText(kSizeBox, shown)) return;
  const std::string number = std::to_string(BoxNumberOfSize(insertion.size));
  if (shown != number) host.SetToolBoxText(kSizeBox, number.c_str());
}

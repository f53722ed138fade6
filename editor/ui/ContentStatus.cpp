// The status bar's mode text: the mode's menu text, or in text editing the caret's format,
// kept in a cache so an unchanged format is not shown again.
#include "editor/ui/ContentStatus.h"

#include "base/Big5View.h"
#include "editor/CommandIds.h"
#include "editor/MouseModeTable.h"
#include "editor/ui/ContentEditView.h"
#include "render/FontTables.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

/// The caret's name the status cache keeps.
constexpr std::size_t kStatusNameBytes = 40;

}  // namespace

std::string ContentStatus::ModeStatusText(int mode) {
  char text[81] = {};
  view.GetMenuText(mode, text, sizeof text);
  std::string status = text;
  if (mode == cmd::kSingleRepeat || mode == cmd::kRegionRepeat) {
    status += "：";
    if (view.repeatRecord.command != 0) {
      view.GetMenuText(view.repeatRecord.command, text, sizeof text);
      status += text;
    }
  }
  return status;
}

bool ContentStatus::ModeStatus(int mode, std::string& text) {
  if (mode == ContentEditView::kTextEditing && view.caretPlace.text != nullptr)
    return TextModeStatus(text) || view.tools.mode != ContentEditView::kTextEditing;
  cache.valid = false;
  text = ModeStatusText(mode);
  return true;
}

bool ContentStatus::TextModeStatus(std::string& text) {
  const InsertionAttributes& insertion = view.insertion;
  const CaretPlace& caret = view.caretPlace;
  TextStatusCache now;
  now.valid = true;
  now.chineseFont = insertion.chineseFont;
  now.englishFont = insertion.englishFont;
  now.size = insertion.size;
  now.wordSize = insertion.size;
  if (caret.index >= 0 && caret.index < caret.text->GetCount())
    now.wordSize = caret.text->GetWord(caret.index)->GetSize();
  // The caret's name, where the view shows one (the document view's field).
  std::string name;
  const bool named = view.CaretStatusName(name);
  if (named) now.name = Big5Cut(name.c_str(), kStatusNameBytes);
  const bool same = cache.valid && now.chineseFont == cache.chineseFont &&
                    now.englishFont == cache.englishFont && now.size == cache.size &&
                    now.wordSize == cache.wordSize && now.name == cache.name;
  cache = now;
  text = std::string(GetChineseFontName(now.chineseFont)) + "," + GetFontName(now.englishFont) +
         "," + mouse_mode::SizeStatusText(now.size, now.wordSize);
  if (named) text += "," + now.name;
  return !same;
}

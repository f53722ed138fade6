// The status bar's texts: the mode's menu text, or in text editing the caret's format, kept
// in a cache so an unchanged format is not shown again.
#include <cstring>
#include <string>

#include "base/Big5View.h"
#include "editor/CommandIds.h"
#include "editor/MouseModeTable.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/EditorHost.h"
#include "render/FontTables.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

/// The caret's name the status cache keeps.
constexpr std::size_t kStatusNameBytes = 40;

}  // namespace

void ContentEditView::ShowStatus(int pane, const char* text) {
  EditorHost::Current().SetStatusText(pane, text);
}

void ContentEditView::GetMenuText(int commandId, char* out, int size) {
  if (out == nullptr || size <= 0) return;
  out[0] = '\0';
  const EditorHost& host = EditorHost::Current();
  std::string text;
  if (!host.HasApplication() || !host.GetMenuText(commandId, text)) return;
  const std::string cut = Big5Cut(text.c_str(), static_cast<std::size_t>(size - 1));
  std::memcpy(out, cut.c_str(), cut.size() + 1);
}

std::string ContentEditView::ModeStatusText(int mode) {
  char text[81] = {};
  GetMenuText(mode, text, sizeof text);
  std::string status = text;
  if (mode == cmd::kSingleRepeat || mode == cmd::kRegionRepeat) {
    status += "：";
    if (repeatRecord.command != 0) {
      GetMenuText(repeatRecord.command, text, sizeof text);
      status += text;
    }
  }
  return status;
}

bool ContentEditView::ModeStatus(int mode, std::string& text) {
  if (mode == kTextEditing && caretPlace.text != nullptr)
    return TextModeStatus(text) || tools.mode != kTextEditing;
  ForgetTextStatus();
  text = ModeStatusText(mode);
  return true;
}

bool ContentEditView::TextModeStatus(std::string& text) {
  TextStatusCache now;
  now.valid = true;
  now.chineseFont = insertion.chineseFont;
  now.englishFont = insertion.englishFont;
  now.size = insertion.size;
  now.wordSize = insertion.size;
  if (caretPlace.index >= 0 && caretPlace.index < caretPlace.text->GetCount())
    now.wordSize = caretPlace.text->GetWord(caretPlace.index)->GetSize();
  // The caret's name, where the view shows one (the document view's field).
  std::string name;
  const bool named = CaretStatusName(name);
  if (named) now.name = Big5Cut(name.c_str(), kStatusNameBytes);
  const bool same = statusCache.valid && now.chineseFont == statusCache.chineseFont &&
                    now.englishFont == statusCache.englishFont && now.size == statusCache.size &&
                    now.wordSize == statusCache.wordSize && now.name == statusCache.name;
  statusCache = now;
  text = std::string(GetChineseFontName(now.chineseFont)) + "," + GetFontName(now.englishFont) +
         "," + mouse_mode::SizeStatusText(now.size, now.wordSize);
  if (named) text += "," + now.name;
  return !same;
}

// The search of a menu tree for a command's text.
#include "base/ui/MenuItemText.h"

#include <string>

#include "base/Big5View.h"
#include "base/StringUtil.h"
#include "platform/ui/TMenu.h"

namespace {

// The item text before the key text, without trailing blanks.
std::string CommandText(const std::string& item) {
  std::string text = item.substr(0, Big5View(item).FindFirstOf("\t"));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool FindText(platform::TMenu& menu, unsigned commandId, std::string& text) {
  for (int pos = 0; pos < menu.GetMenuItemCount(); ++pos) {
    if (platform::TMenu* popup = menu.GetSubMenu(pos)) {
      if (FindText(*popup, commandId, text)) return true;
    } else if (menu.GetMenuItemID(pos) > 0 &&
               static_cast<unsigned>(menu.GetMenuItemID(pos)) == commandId) {
      text = CommandText(menu.GetMenuString(pos));
      return true;
    }
  }
  return false;
}

}  // namespace

bool FindMenuItemText(platform::TMenu* menu, unsigned commandId, char* buffer, int size) {
  std::string text;
  if (menu == nullptr || !FindText(*menu, commandId, text)) return false;
  if (buffer != nullptr) StrCopyBounded(text.c_str(), buffer, size);
  return true;
}

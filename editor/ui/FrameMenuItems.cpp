/*
 * Searches a menu tree for a command's text and rebuilds the recent-file items.
 */
#include "editor/ui/FrameMenuItems.h"

#include "platform/ui/TMenu.h"
#include "shell/RecentFileList.h"

bool FindMenuItemText(const platform::TMenu& menu, int command, std::string& text) {
  for (int pos = 0; pos < menu.GetMenuItemCount(); ++pos) {
    // A popup is searched depth first and its own ID is never compared.
    if (const platform::TMenu* popup = menu.GetSubMenu(pos)) {
      if (FindMenuItemText(*popup, command, text)) return true;
    } else if (menu.GetMenuItemID(pos) == command) {
      text = menu.GetMenuString(pos);
      // Without a tab, find gives npos and the whole text stays.
      text = text.substr(0, text.find('\t'));
      return true;
    }
  }
  return false;
}

void ListRecentFiles(platform::TMenu& fileMenu, const RecentFileList& recent) {
  for (int i = 0; i < RecentFileList::kEntries; ++i) {
    // Repeats until a delete fails, so duplicates go too.
    while (fileMenu.DeleteMenu(static_cast<unsigned>(RecentFileList::kFirstCommand + i))) {
    }
  }
  for (int i = 0; i < recent.Count(); ++i) {
    fileMenu.AppendItem(static_cast<unsigned>(RecentFileList::kFirstCommand + i),
                        recent.MenuText(i).c_str());
  }
}

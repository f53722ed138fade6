// What the programs' applications do alike with their frame menus: the text of a command's
// item, and the recent files at the end of the file menu.
#pragma once

#include <string>

class RecentFileList;
namespace platform {
class TMenu;
}

/// The text of the item of `command` anywhere in the menu, cut at the tab; false when the
/// menu has no such item.
bool FindMenuItemText(const platform::TMenu& menu, int command, std::string& text);

/// The file menu's recent-file items (commands 1180 to 1184) replaced by the list's entries.
void ListRecentFiles(platform::TMenu& fileMenu, const RecentFileList& recent);

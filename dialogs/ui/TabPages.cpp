// Showing one page of a tabbed dialog.
#include "dialogs/ui/TabPages.h"

#include "platform/ui/TWindow.h"

namespace {

void ShowPage(platform::TWindow& dialog, const TabPage& page, bool shown) {
  for (const auto& [first, last] : page) {
    for (int id = first; id <= last; ++id) {
      if (platform::TWindow* control = dialog.GetDlgItem(id)) {
        control->Show(shown ? platform::SW_SHOW : platform::SW_HIDE);
        control->EnableWindow(shown);
      }
    }
  }
}

}  // namespace

void ShowTabPage(platform::TWindow& dialog, const std::vector<TabPage>& pages, int tab) {
  // The others are hidden first, so that controls shared with the selected page end shown.
  for (int t = 0; t < static_cast<int>(pages.size()); ++t) {
    if (t != tab) ShowPage(dialog, pages[static_cast<std::size_t>(t)], false);
  }
  if (tab >= 0 && tab < static_cast<int>(pages.size())) {
    ShowPage(dialog, pages[static_cast<std::size_t>(tab)], true);
  }
}

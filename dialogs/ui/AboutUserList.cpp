// The online-users dialog and its runner.
#include "dialogs/ui/AboutUserList.h"

#include <cstdio>

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "platform/ui/TListBox.h"
#include "users/OnlinePresence.h"

// Takes one reading of the online users in the constructor and shows it unchanged: SetupWindow
// writes the count and fills the list from the same two members. A failed read still lets the
// dialog open, with zero users.
AboutUserList::AboutUserList(platform::TWindow* parent, const char* systemPath)
    : TDialog(parent, IDD_ABOUT_USER_LIST) {
  if (!ReadOnlineUsers(systemPath != nullptr ? systemPath : "", count, &users)) {
    // The reader has told the user when the database did not open.
    ClearError();
    // Both are reset together, so count and list agree whatever the failed read left in them.
    count = 0;
    users.DeleteAll();
  }
}

void AboutUserList::SetupWindow() {
  TDialog::SetupWindow();
  char line[48];
  std::snprintf(line, sizeof line, "目前已有%d人上線使用", static_cast<int>(count));
  SetDlgItemText(IDC_COUNT, line);
  auto* list = dynamic_cast<platform::TListBox*>(GetDlgItem(IDC_USERS));
  // Ends at the first null from GetAt, not at count.
  for (std::int32_t i = 0; const char* user = users.GetAt(i); ++i) list->AddString(user);
  CenterWindow(this);
}

void RunAboutUserList(platform::TWindow* parent, const char* systemPath) {
  AboutUserList dialog(parent, systemPath);
  static_cast<void>(dialog.Execute());
}

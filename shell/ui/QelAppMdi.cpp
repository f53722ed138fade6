// The application's side of the MDI children: the active one and the recent-file list in
// the file menu.
#include "shell/ui/QelApp.h"

#include "editor/ui/FrameMenuItems.h"
#include "platform/ui/TMenu.h"
#include "shell/RunContext.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/QelMDIClient.h"

namespace {

constexpr char kFileMenu[] = "檔案";
constexpr char kFileManagerMenu[] = "檔案管理";
constexpr unsigned kInterpellationManager = 1141;

// The popup with that caption anywhere in the menu, depth first; null when none.
platform::TMenu* FindSubMenuByText(platform::TMenu* menu, const char* caption) {
  if (menu == nullptr) return nullptr;
  for (int pos = 0; pos < menu->GetMenuItemCount(); ++pos) {
    platform::TMenu* popup = menu->GetSubMenu(pos);
    if (popup == nullptr) continue;
    if (menu->GetMenuString(pos) == caption) return popup;
    if (platform::TMenu* inner = FindSubMenuByText(popup, caption)) return inner;
  }
  return nullptr;
}

}  // namespace

QelMDIChild* QelApp::GetActiveChild() const {
  if (client_ == nullptr) return nullptr;
  return dynamic_cast<QelMDIChild*>(client_->GetActiveMDIChild());
}

void QelApp::PreProcessMenu(platform::TMenu& menu) {
  if (CurrentRun().OutsideCaller) return;
  platform::TMenu* file = FindSubMenuByText(&menu, kFileMenu);
  if (file == nullptr) return;
  ListRecentFiles(*file, recent_);
  if (platform::TMenu* managers = FindSubMenuByText(file, kFileManagerMenu)) {
    (void)managers->DeleteMenu(kInterpellationManager);
    managers->AppendItem(kInterpellationManager, "立委質詢文卷管理");
  }
}

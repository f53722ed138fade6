// The recent files offered in the "檔案" menu and opened again by this program's openers.
#include "preview/QelApp.h"

#include "editor/ui/FrameMenuItems.h"
#include "platform/ui/TMenu.h"
#include "shell/DocFileType.h"
#include "shell/RecentFileTarget.h"
#include "shell/RunContext.h"

namespace qelview {
namespace {

constexpr char kViewerFileMenu[] = "檔案";
// The input format of a recent exchange file: read as nothing by this program.
constexpr int kViewerExchangeFormat = 2;

platform::TMenu* FindViewerFileMenu(platform::TMenu& menu) {
  for (int pos = 0; pos < menu.GetMenuItemCount(); ++pos) {
    platform::TMenu* popup = menu.GetSubMenu(pos);
    if (popup != nullptr && menu.GetMenuString(pos) == kViewerFileMenu) return popup;
  }
  return nullptr;
}

}  // namespace

void QelApp::PreProcessMenu(platform::TMenu& menu) {
  if (CurrentRun().OutsideCaller) return;
  platform::TMenu* file = FindViewerFileMenu(menu);
  if (file == nullptr) return;
  ListRecentFiles(*file, recent_);
}

void QelApp::OpenRecentDocument(const RecentFileTarget& target) {
  const int format = target.type == DOC_FILE_QEL || target.type == DOC_FILE_TEXT
                         ? target.type
                         : kViewerExchangeFormat;
  (void)OpenDocumentFile(format, target.path.c_str(), target.title.c_str(), "");
}

void QelApp::OpenRecentForm(const RecentFileTarget& target) {
  (void)OpenTableFile(DOC_FILE_FORM, target.path.c_str(), target.title.c_str());
}

}  // namespace qelview

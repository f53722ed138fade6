#include "shell/ui/QelMDIChild.h"

#include "docfile/ui/BakDataWindow.h"
#include "editor/ui/QelEditView.h"
#include "shell/RunContext.h"
#include "shell/ui/QelApp.h"
#include "shell/ui/QelMDIClient.h"

QelMDIChild::QelMDIChild(QelMDIClient& client, platform::TWindow& view)
    : ViewMDIChild(client, view) {}

bool QelMDIChild::CanClose() {
  if (!ViewMDIChild::CanClose()) return false;
  if (QelApp* app = QelApp::Current()) {
    // The type lets a file that only an import reads open again through that import.
    const auto* document = dynamic_cast<const QelEditView*>(&GetView());
    app->RememberRecentFile(GetWindowText().c_str(), document != nullptr
                                                         ? document->GetOpenFileType()
                                                         : RecentFileList::kUnknownType);
  }
  return true;
}

void QelMDIChild::BecameActive() {
  if (QelApp* app = QelApp::Current()) app->EnableIdleWork(false);
}

void QelMDIChild::BecameInactive() {
  const bool caller = CurrentRun().OutsideCaller;
  if (QelApp* app = QelApp::Current()) {
    app->EnableIdleWork(true);
    // An outside caller's run ends at the next idle turn: the frame's own menu would be
    // built only to go with it.
    if (!caller) app->SetFrameMenu(0);
    for (int field : {0, 1, 2}) app->SetStatusText(field, "");
  }
  BakDataWindow::Close();
  if (caller) CurrentRun().CloseRequested = true;
}

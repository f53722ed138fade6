#include "preview/QelMDIChild.h"

#include "preview/QelApp.h"
#include "preview/QelMDIClient.h"

namespace qelview {

QelMDIChild::QelMDIChild(QelMDIClient& client, platform::TWindow& view)
    : ViewMDIChild(client, view) {}

bool QelMDIChild::CanClose() {
  if (!ViewMDIChild::CanClose()) return false;
  if (QelApp* app = QelApp::Current()) app->RememberRecentFile(GetWindowText().c_str());
  return true;
}

void QelMDIChild::BecameActive() {
  // The view's own turns come first while it is active; the queue goes on by the tick.
  if (QelApp* app = QelApp::Current()) app->EnableIdleWork(false);
}

void QelMDIChild::BecameInactive() {
  if (QelApp* app = QelApp::Current()) app->ChildWindowGone();
}

}  // namespace qelview

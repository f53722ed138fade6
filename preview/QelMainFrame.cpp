#include "preview/QelMainFrame.h"

#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowMessages.h"
#include "preview/QelApp.h"

namespace qelview {

QelMainFrame::QelMainFrame(QelApp& app, const char* title, platform::TMDIClient& client)
    : TDecoratedMDIFrame(title, 0, client), app_(app) {
  // The frame closing ends the program's loop with 0: the user ended it.
  Responses.AddMessage(platform::WM_CLOSE, [this](const platform::TMessage&) {
    if (!CanClose()) return;
    Destroy();
    platform::QuitMessageLoop(0);
  });
}

bool QelMainFrame::IdleAction(long idleCount) {
  return app_.IdleAction(TDecoratedMDIFrame::IdleAction(idleCount));
}

bool QelMainFrame::CanClose() { return TDecoratedMDIFrame::CanClose() && app_.CanClose(); }

}  // namespace qelview

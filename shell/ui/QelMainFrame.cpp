#include "shell/ui/QelMainFrame.h"

#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowMessages.h"
#include "shell/ui/QelApp.h"

QelMainFrame::QelMainFrame(QelApp& app, const char* title, int menuResId,
                           platform::TMDIClient& client)
    : TDecoratedMDIFrame(title, menuResId, client), app_(app) {
  // The frame closing ends the program's loop; a frame taken down without a close (at the
  // end of a run that never looped) leaves the loop alone.
  Responses.AddMessage(platform::WM_CLOSE, [this](const platform::TMessage&) {
    if (!CanClose()) return;
    Destroy();
    platform::QuitMessageLoop(0);
  });
}

bool QelMainFrame::IdleAction(long idleCount) { return app_.IdleAction(idleCount); }

bool QelMainFrame::CanClose() { return app_.CanClose(); }

#include "shell/ui/QelMainFrame.h"

#include "shell/ui/QelApp.h"

QelMainFrame::QelMainFrame(QelApp& app, const char* title, int menuResId,
                           platform::TMDIClient& client)
    : TDecoratedMDIFrame(title, menuResId, client), app_(app) {}

bool QelMainFrame::IdleAction(long idleCount) { return app_.IdleAction(idleCount); }

bool QelMainFrame::CanClose() { return app_.CanClose(); }

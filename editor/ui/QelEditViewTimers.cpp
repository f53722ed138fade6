// The view's timers, the timed backup and editing the text in an outside editor.
#include "editor/ui/QelEditView.h"

void QelEditView::TimerExpired(int id) { PrintWindow::TimerExpired(id); }

void QelEditView::FindTimerCommands() {}

// Members that the modes, the closing, the timers, printing and the personnel commands call
// or complete. Until their work is built, each does the least the rest of the view needs.
#include "editor/ui/QelEditView.h"


void QelEditView::SyncFontBoxes() {}

void QelEditView::SyncSizeBox() {}

void QelEditView::PrintAndDispatch() {}

void QelEditView::WriteCommendationText() {}

void QelEditView::WriteAppointmentText(bool /*proposal*/) {}

bool QelEditView::CanClose() { return PrintWindow::CanClose(); }

void QelEditView::TimerExpired(int id) { PrintWindow::TimerExpired(id); }

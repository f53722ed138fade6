// Members that the modes, the closing, the timers, printing and the personnel commands call
// or complete. Until their work is built, each does the least the rest of the view needs.
#include "docfile/LinkTextStream.h"
#include "editor/ui/QelEditView.h"

void QelEditView::EndTextEditing() {
  caretStream = nullptr;
  caretKind = 0;
  caretIndex = 0;
}

std::string QelEditView::GetCaretFieldName() const {
  if (caretStream == nullptr || caretKind != kFieldStream) return std::string();
  // A field caret stream is always one of the document's fields.
  return static_cast<const LinkTextStream*>(caretStream)->GetName();
}

void QelEditView::RefreshOleObjects() {}

void QelEditView::SyncFontBoxes() {}

void QelEditView::SyncSizeBox() {}

void QelEditView::PrintAndDispatch() {}

void QelEditView::WriteCommendationText() {}

void QelEditView::WriteAppointmentText(bool /*proposal*/) {}

bool QelEditView::CanClose() { return PrintWindow::CanClose(); }

void QelEditView::TimerExpired(int id) { PrintWindow::TimerExpired(id); }

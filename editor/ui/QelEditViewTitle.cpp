// The window's caption and title, the status bar's texts, and what activation brings up to
// date.
#include "editor/ui/EditorHost.h"
#include "editor/ui/QelEditView.h"

void QelEditView::SetTitle(const char* /*name*/) {}

void QelEditView::ShowStatus(int pane, const char* text) {
  EditorHost::Current().SetStatusText(pane, text);
}

void QelEditView::GetMenuText(int /*commandId*/, char* out, int size) {
  if (out != nullptr && size > 0) out[0] = '\0';
}

void QelEditView::EvActivate() { Activated(); }

void QelEditView::Activated() { PrintWindow::Activated(); }

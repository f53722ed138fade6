// Closing the view and the hand-back to outside callers.
#include "editor/ui/QelEditView.h"

bool QelEditView::CanClose() { return PrintWindow::CanClose(); }

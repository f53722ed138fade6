// The command table of the document view: which commands are enabled, and when.
#include "editor/ui/QelEditView.h"

void QelEditView::FindCommandEnablers() {}

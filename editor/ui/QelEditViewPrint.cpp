// Printing from the view: the print run, its passes and outputs.
#include "editor/ui/QelEditView.h"

void QelEditView::PrintAndDispatch() {}

void QelEditView::FindPrintCommands() {}

// Saving the document from the view.
#include "editor/ui/QelEditView.h"

void QelEditView::FindSaveCommands() {}

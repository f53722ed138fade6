// Import, HTML export, dictionary, printer and document-information commands.
#include "editor/ui/QelEditView.h"

void QelEditView::FindFileCommands() {}

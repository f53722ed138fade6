// Blocks, search and replace, and the clipboard in text editing.
#include "editor/ui/QelEditView.h"

void QelEditView::FindBlockCommands() {}

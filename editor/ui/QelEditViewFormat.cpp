// Character format and layout (typesetting) commands.
#include "editor/ui/QelEditView.h"

void QelEditView::SyncFontBoxes() {}

void QelEditView::SyncSizeBox() {}

void QelEditView::FindFormatCommands() {}

// Settings, document information and page-content commands.
#include "editor/ui/QelEditView.h"

void QelEditView::FindSettingsCommands() {}

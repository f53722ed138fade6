// Conversions, symbols, footnote conventions and special strings.
#include "editor/ui/QelEditView.h"

void QelEditView::FindConvertCommands() {}

// Inserting images, graphic files, objects, seals and signatures; the typing-room copy.
#include "editor/ui/QelEditView.h"

void QelEditView::FindInsertCommands() {}

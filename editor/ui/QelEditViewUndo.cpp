// Undo records of the editing commands, and the undo and redo commands.
#include "editor/ui/QelEditView.h"

void QelEditView::RecordUndo(unsigned /*command*/, int /*kind*/, int /*flag*/,
                             Object* /*element*/) {}

void QelEditView::RecordTextUndo() {}

void QelEditView::FindUndoCommands() {}

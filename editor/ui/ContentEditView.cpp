// The page-content view's life.
#include "editor/ui/ContentEditView.h"

#include "editor/ui/ContentObjectInserts.h"
#include "editor/ui/ContentTyping.h"
#include "editor/ui/UndoController.h"

ContentEditView::ContentEditView(platform::TWindow* parent, const char* title)
    : PrintWindow(parent, title), undo(std::make_unique<UndoController>(*this)) {}

ContentEditView::~ContentEditView() { DeletePendingObjects(); }

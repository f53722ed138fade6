// The page-content view's life.
#include "editor/ui/ContentEditView.h"

#include "text/UndoList.h"

ContentEditView::ContentEditView(platform::TWindow* parent, const char* title)
    : PrintWindow(parent, title), undoList(std::make_unique<UndoList>(3)) {}

ContentEditView::~ContentEditView() { DeletePendingObjects(); }

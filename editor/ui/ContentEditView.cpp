// The page-content view's life.
#include "editor/ui/ContentEditView.h"

ContentEditView::ContentEditView(platform::TWindow* parent, const char* title)
    : PrintWindow(parent, title) {}

ContentEditView::~ContentEditView() = default;

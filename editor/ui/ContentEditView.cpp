// The page-content view's life.
#include "editor/ui/ContentEditView.h"

#include "editor/ui/ContentAdjustModes.h"
#include "editor/ui/ContentBlockCommands.h"
#include "editor/ui/ContentConversions.h"
#include "editor/ui/ContentFormatCommands.h"
#include "editor/ui/ContentMouse.h"
#include "editor/ui/ContentObjectInserts.h"
#include "editor/ui/ContentPicker.h"
#include "editor/ui/ContentRegionModes.h"
#include "editor/ui/ContentRepeat.h"
#include "editor/ui/ContentSearch.h"
#include "editor/ui/ContentShapeModes.h"
#include "editor/ui/ContentStatus.h"
#include "editor/ui/ContentTableModes.h"
#include "editor/ui/ContentTextClicks.h"
#include "editor/ui/ContentTyping.h"
#include "editor/ui/UndoController.h"

// The undo controller is made together with the view, while the other helper pointers start out
// null. It receives the view while that is still under construction.
ContentEditView::ContentEditView(platform::TWindow* parent, const char* title)
    : PrintWindow(parent, title), undo(std::make_unique<UndoController>(*this)) {}

// Elements still waiting to be placed are dropped here, while the helper members still exist;
// those are destroyed only after this body.
ContentEditView::~ContentEditView() { DeletePendingObjects(); }

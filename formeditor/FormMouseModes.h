// What a press does in the form view's modes: the document view's rows for the modes both
// views share, and the rows of the modes only forms have, in the same shape, so that the
// page-content view's dispatch reads them alike.
#pragma once

#include "editor/MouseModeTable.h"

namespace form_mouse_mode {

/// The form's own row of `mode`, else the shared one.
mouse_mode::Row Find(int mode);
/// Whether `mode` is one of the form view's modes: the table modes, the drawing, adjustment,
/// page and region modes, the repeats and its own.
bool IsFormMode(int mode);

}  // namespace form_mouse_mode

// The sign-in's prompts as windows: the directory input, the masked password input and the
// user picker.
#pragma once

#include "users/LoginPrompts.h"

namespace platform {
class TWindow;
}

/// Prompts whose dialogs belong to `parent`.
LoginPrompts MakeLoginPrompts(platform::TWindow* parent);

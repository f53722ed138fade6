// Helpers shared by the image reader and writer tests.
#pragma once

#include <string>

#include "base/Error.h"

/// The message an image reader leaves for `code`: every reader names its file "影像".
inline std::string ImageError(int code) { return ErrorMessage(code, "影像"); }

// Pictures as JPEG files: Qt's JPEG writer on a device-independent bitmap. The bytes come
// back to the caller, which writes the file the way it writes every other file.
#pragma once

#include <string>

#include "platform/draw/DrawTypes.h"

namespace platform {

/// The bitmap as the bytes of a baseline JPEG file whose header gives `dpi` dots per inch
/// (no resolution for dpi <= 0). False, `bytes` emptied, for a bitmap that is not valid
/// (see Bitmap) or when the writer fails.
[[nodiscard]] bool EncodeJpeg(const Bitmap& bitmap, int dpi, std::string& bytes);

}  // namespace platform

// Pictures on the per-user clipboard store: a device-independent bitmap (a BMP file without
// its 14-byte file header) under the format "DIB".
#pragma once

#include <string>

#include "platform/ClipboardStore.h"
#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"

inline constexpr const char* kClipboardImageFormat = platform::kClipboardPictureName;

bool ClipboardHoldsImage();
/// The clipboard's picture; false with the reason (kClipboardNoImage when there is none).
bool PasteClipboardImage(BaseImage& image, ImageError& error);
/// Puts the picture under "DIB", leaving the clipboard's other formats.
bool CopyClipboardImage(BaseImage& image, ImageError& error);

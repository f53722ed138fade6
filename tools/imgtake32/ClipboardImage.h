// Pictures on the per-user clipboard store: a device-independent bitmap (a BMP file without
// its 14-byte file header) under the format "DIB".
#pragma once

#include <string>

#include "platform/ClipboardStore.h"
#include "platform/draw/Resolution.h"
#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"

inline constexpr const char* kClipboardImageFormat = platform::kClipboardPictureName;

bool ClipboardHoldsImage();
/// The clipboard's picture and the resolution its header gives; false with the reason
/// (kClipboardNoImage when there is none).
bool PasteClipboardImage(BaseImage& image, platform::Resolution& resolution, ImageError& error);
/// Puts the picture under "DIB" at its resolution (96 dots per inch where none is given),
/// leaving the clipboard's other formats.
bool CopyClipboardImage(BaseImage& image, platform::Resolution resolution, ImageError& error);

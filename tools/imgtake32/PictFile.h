// QuickDraw pictures of version 2 with their 512-byte file header: the first pixel map of the
// picture is read (bitmaps, indexed pixel maps of 1 to 8 bits, direct pixel maps of 32 bits;
// packed or not); pictures are written as one pixel map, indexed or direct, PackBits rows.
#pragma once

#include <string>
#include <string_view>

#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"

/// Whether the bytes start as a version 2 picture file does.
bool IsPictFile(std::string_view bytes);
/// The picture's first pixel map; false with the reason in `error`.
bool ReadPictFile(std::string_view bytes, BaseImage& image, ImageError& error);
/// The picture as a picture file.
bool WritePictFile(BaseImage& image, std::string& bytes, ImageError& error);

// Photoshop files of one layer: bitmap, grey, indexed and RGB pictures of 1 or 8 bits a
// channel, raw or PackBits; written as bitmap, indexed or RGB pictures with PackBits rows.
#pragma once

#include <string>
#include <string_view>

#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"

/// Whether the bytes start as a Photoshop file does.
bool IsPsdFile(std::string_view bytes);
/// The composite picture of the file; false with the reason in `error`.
bool ReadPsdFile(std::string_view bytes, BaseImage& image, ImageError& error);
/// The picture as a Photoshop file (a 4-bit picture is written as 8 bits).
bool WritePsdFile(BaseImage& image, std::string& bytes, ImageError& error);

// QuickDraw pictures of version 2 with their 512-byte file header: the first pixel map of the
// picture is read (bitmaps, indexed pixel maps of 1 to 8 bits, direct pixel maps of 32 bits;
// packed or not) with its resolution; pictures are written as one pixel map, indexed or
// direct, PackBits rows, at their resolution.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/Resolution.h"
#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"

/// Whether the bytes start as a version 2 picture file does.
bool IsPictFile(std::string_view bytes);
/// The picture's first pixel map and its resolution (a bitmap's from the header opcode, none
/// when that gives none); false with the reason in `error`.
bool ReadPictFile(std::string_view bytes, BaseImage& image, platform::Resolution& resolution,
                  ImageError& error);
/// The picture as a picture file at its resolution, in the header opcode and the pixel map
/// (72 dots per inch where none is given; at most 32767.99998, the format's count).
bool WritePictFile(BaseImage& image, platform::Resolution resolution, std::string& bytes,
                   ImageError& error);

// Photoshop files of one layer: bitmap, grey, indexed and RGB pictures of 1 or 8 bits a
// channel, raw or PackBits, with their resolution; written as bitmap, indexed or RGB pictures
// with PackBits rows and the resolution.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/Resolution.h"
#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"

/// Whether the bytes start as a Photoshop file does.
bool IsPsdFile(std::string_view bytes);
/// The composite picture of the file and the resolution its resources give (none when they
/// give none); false with the reason in `error`.
bool ReadPsdFile(std::string_view bytes, BaseImage& image, platform::Resolution& resolution,
                 ImageError& error);
/// The picture as a Photoshop file (a 4-bit picture is written as 8 bits), with its
/// resolution as a resource where it is given (at most 32767.99998 dots per inch, the
/// format's count).
bool WritePsdFile(BaseImage& image, platform::Resolution resolution, std::string& bytes,
                  ImageError& error);

// Psd files, read and written here.
#pragma once

#include <string>
#include <string_view>

#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"

/// Whether the bytes start as such a file does.
bool IsPsdFile(std::string_view bytes);
/// The picture of the file; false with the reason in `error`.
bool ReadPsdFile(std::string_view bytes, BaseImage& image, ImageError& error);
/// The picture as such a file.
bool WritePsdFile(BaseImage& image, std::string& bytes, ImageError& error);

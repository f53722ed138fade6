// JPEG and PNG files (and BMP files to read) through Qt's image readers and writers (its JPEG
// plugin is libjpeg-turbo). Bytes in, bytes out: the caller reads and writes the files.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/DrawTypes.h"
#include "platform/draw/RasterImage.h"
#include "platform/draw/RasterSink.h"

namespace platform {

enum class QtImageFormat { kJpeg, kPng };

/// The picture as a file of the format, written from its own rows; `quality` (1-100) counts
/// for JPEG only, a resolution not given writes none. JPEG holds counts of at most 65,535 dots
/// per inch or per centimetre: a larger resolution is written per centimetre, up to that
/// count. False, `bytes` emptied, when the picture is not valid or the writer fails.
[[nodiscard]] bool EncodeQtImage(const RasterView& picture, QtImageFormat format, int quality,
                                 Resolution resolution, std::string& bytes);

/// A JPEG, PNG or BMP file (told apart by its signature; BMP for the header forms that the
/// system's own reader does not take) as a 1-bit, 8-bit or 24-bit picture; a pixel's alpha is
/// laid on white (OnWhite). The size is checked before the pixels are read.
/// With a sink the rows go there (kMemory when it refuses the shape) and `out` gets the
/// shape alone.
[[nodiscard]] DecodeFault DecodeQtImage(std::string_view bytes, RasterImage& out,
                                        RasterSink* sink = nullptr);

/// Whether the bytes start as a JPEG, PNG or BMP file does.
bool IsQtImage(std::string_view bytes);

}  // namespace platform

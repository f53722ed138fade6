// Reading a picture from a file's bytes, whichever format the bytes show.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/RasterImage.h"
#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"

/// The picture of an image file, its format told by its first bytes (BLK files, which have no
/// signature, by the extension "blk"; IOCA files by their first fields or the extension
/// "ica"); `resolution` gets the file's, none when it gives none. False with the reason in
/// `error`.
bool DecodeImage(std::string_view bytes, const std::string& extension, BaseImage& image,
                 platform::Resolution& resolution, ImageError& error);

/// The picture of an image file on disk: the formats of render's readers are read from the
/// file as a stream, the others from its whole bytes. kOpenFile when it cannot be opened.
bool DecodeImageFile(const std::string& path, const std::string& extension, BaseImage& image,
                     platform::Resolution& resolution, ImageError& error);

/// A platform decoder's picture as the system's raster; false (kNoMemory or kBadSize) when
/// the raster cannot be made.
bool ImageFromRaster(const platform::RasterImage& raster, BaseImage& image, ImageError& error);

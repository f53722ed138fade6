// Reading a picture from a file's bytes, whichever format the bytes show.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/draw/RasterImage.h"
#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"
#include "tools/imgtake32/ImagePage.h"

/// The pages of an image file, its format told by its first bytes (BLK files, which have no
/// signature, by the extension "blk"; IOCA files by their first fields or the extension
/// "ica"): every page of a TIFF file and every image segment of an IOCA file, one of the
/// other formats; each with the file's resolution, none when it gives none. False with the
/// reason in `error`, `pages` then holding what was read so far, and in a file of several
/// pages the page (from 1) on which the fault was found in `*faultPage` (else 0).
bool DecodeImage(std::string_view bytes, const std::string& extension, ImagePages& pages,
                 ImageError& error, std::size_t* faultPage = nullptr);

/// The pages of an image file on disk: the formats of render's readers are read from the
/// file as a stream, the others from its whole bytes. kOpenFile when it cannot be opened.
bool DecodeImageFile(const std::string& path, const std::string& extension, ImagePages& pages,
                     ImageError& error, std::size_t* faultPage = nullptr);

/// The resolution of a BMP file from its information header's counts per metre; none for
/// another file, and for the old header of 12 bytes, which holds none.
platform::Resolution BmpFileResolution(std::string_view bytes);

/// A platform decoder's picture as the system's raster; false (kNoMemory or kBadSize) when
/// the raster cannot be made.
bool ImageFromRaster(const platform::RasterImage& raster, BaseImage& image, ImageError& error);

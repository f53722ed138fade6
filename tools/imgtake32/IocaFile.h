// IOCA image files: image segments of bilevel pictures (function set 10), one after another,
// each a page, its data uncompressed or in a fax coding. Written in the modified Huffman coding
// (rows from a new byte, no end-of-line codes) or in Group 4; read in those, in the
// one-dimensional Group 3 coding with end-of-line codes, and uncompressed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/draw/RasterImage.h"
#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"
#include "tools/imgtake32/ImagePage.h"
#include "tools/imgtake32/TiffStrip.h"

/// Whether the bytes start as an image segment does.
bool IsIocaFile(std::string_view bytes);

/// The picture of the first segment and its resolution of each direction (none when it gives
/// a ratio only); false with the reason in `error`, without reading past the segment's fields.
bool ReadIocaFile(std::string_view bytes, BaseImage& image, platform::Resolution& resolution,
                  ImageError& error);

/// Every segment of the file as a page, in order, each read as ReadIocaFile reads one; what
/// follows the last segment is not read. False with the reason in `error` and, when a later
/// segment was the one refused, its page number (from 1) in `faultPage` (else 0).
bool ReadIocaPages(std::string_view bytes, ImagePages& pages, ImageError& error,
                   std::size_t& faultPage);

/// A 1-bit picture as a segment of `coding` (kModifiedHuffman or kGroup4) at `resolution`,
/// which is given, in points per ten inches (its tenths of a dot per inch); kCannotSaveAs for a
/// picture of more bits or more than 32,767 pixels a side.
bool WriteIocaFile(BaseImage& image, StripCoding coding, platform::Resolution resolution,
                   std::string& bytes, ImageError& error);

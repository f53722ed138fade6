// The raster a picture reader fills row by row: made once, after the reader has checked that
// the file holds the data for it, so that no picture is held twice and a few bytes that claim
// a large picture cost nothing.
#pragma once

#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"

/// Whether a raster of the type and size stays within the picture object's bound.
bool RasterFits(int type, int width, int height);

/// Zero rows of the type and size with the palette; false with kBadSize beyond the bound or
/// kNoMemory when the rows cannot be had. An 8-bit raster holds only the palette's first
/// entry until SettlePalette.
bool StartRaster(BaseImage& image, int type, int width, int height, int colours,
                 const unsigned char* palette, ImageError& error);

/// Once the rows are in: an 8-bit raster's palette count becomes the highest index of its
/// pixels plus one, as for a raster made from rows, its colours taken from `palette`.
void SettlePalette(BaseImage& image, const unsigned char* palette);

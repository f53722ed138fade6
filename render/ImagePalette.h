// Colours of rasters: the luminance rule, the default palette and the ordered-dither matrix.
#pragma once

/// (19 red + 38 green + 7 blue) >> 6, 0-255.
inline unsigned Luminance(unsigned red, unsigned green, unsigned blue) {
  return (19 * red + 38 * green + 7 * blue) >> 6;
}

/// Fills 256 entries (768 bytes, red, green, blue) with the default palette.
void LoadDefaultPalette(unsigned char* palette);

/// The ordered-dither threshold of a pixel (0-252): the 8 x 8 Bayer matrix scaled by 4.
int DitherThreshold(int x, int y);

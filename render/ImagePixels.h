// Pixel access by raster type: palette indexes of types 0-3, whatever the row layout.
#pragma once

/// Bytes per row of a raster of the type (0-4) and width.
int RowBytesFor(int type, int width);

/// The bits of a pixel of the type (0-4): 1, 4, 4, 8 or 24.
int PixelBitsFor(int type);

/// The type a picture of 1, 4, 8 or 24 bits a pixel is held in (0, 1, 3 or 4); -1 for any
/// other depth.
int TypeForPixelBits(int bits);

/// The largest palette an image of the type holds: 2, 16, 16, 256 or 0.
int PaletteLimitFor(int type);

/// The palette index of pixel x of a row of type 0-3 (`rowBytes` locates the planes of type 2).
int GetPixel(const unsigned char* row, int type, int rowBytes, int x);

/// Stores the index (only its low bits that the type holds) at pixel x of a row of type 0-3.
void SetPixel(unsigned char* row, int type, int rowBytes, int x, int value);

/// Sets the bits of pixels from..to-1 of a 1-bit row, whole bytes where possible.
void SetBitRun(unsigned char* row, int from, int to);

// Small bitmap files built byte by byte, shared by the reader tests and the comparisons with
// Qt's reader. ASCII only.
#pragma once

#include <string>

#include "testsupport/render/ImageTestUtil.h"

/// A bitmap with the 40-byte header: file header, information header, palette (already in
/// blue, green, red, 0 order), `gap` unused bytes, then the pixel data.
inline std::string BmpFile(int width, int height, int bits, int compression, int colours,
                           const std::string& palette, const std::string& pixels, int gap = 0) {
  const int offset = 14 + 40 + static_cast<int>(palette.size()) + gap;
  return std::string("BM") + Le32(offset + static_cast<int>(pixels.size())) + Le32(0) +
         Le32(offset) + Le32(40) + Le32(width) + Le32(height) + Le16(1) + Le16(bits) +
         Le32(compression) + Le32(static_cast<int>(pixels.size())) + Le32(2835) + Le32(2835) +
         Le32(colours) + Le32(0) + palette + std::string(static_cast<std::size_t>(gap), '\x77') +
         pixels;
}

/// 8 bits, 5 x 3, a palette of three colours and six bytes between it and the pixel data.
/// Rows bottom-up, 8 bytes each. Pixels, top row first: 1 0 0 0 2 / 0 1 2 0 1 / 2 2 2 2 2.
inline std::string FewColoursBmp() {
  const std::string palette = Bytes({0, 0, 255, 0,             // 0: red
                                     0, 200, 0, 0,             // 1: green
                                     250, 10, 10, 0});         // 2: blue
  const std::string pixels = Bytes({2, 2, 2, 2, 2, 0, 0, 0,    // bottom row
                                    0, 1, 2, 0, 1, 0, 0, 0,    //
                                    1, 0, 0, 0, 2, 0, 0, 0});  // top row
  return BmpFile(5, 3, 8, 0, 3, palette, pixels, 6);
}

/// 24 bits, 3 x 2, negative height: rows top first, 12 bytes each (blue, green, red).
inline std::string TopDownBmp() {
  const std::string pixels = Bytes({0,  0,  255, 0,  255, 0,  255, 0,  0,  0, 0, 0,    // top
                                    10, 20, 30,  40, 50,  60, 70,  80, 90, 0, 0, 0});  // bottom
  return BmpFile(3, -2, 24, 0, 0, "", pixels);
}

/// The old 12-byte header: 1 bit, 10 x 2, two palette entries of three bytes, rows of 4.
inline std::string CoreHeaderBmp() {
  return std::string("BM") + Le32(14 + 12 + 6 + 8) + Le32(0) + Le32(14 + 12 + 6) +  //
         Le32(12) + Le16(10) + Le16(2) + Le16(1) + Le16(1) +                        //
         Bytes({0, 0, 0, 255, 255, 255}) +                                          // black, white
         Bytes({0xF0, 0x40, 0, 0,                                                   // bottom row
                0x81, 0xC0, 0, 0});                                                 // top row
}

/// RLE8, 6 x 3, bottom-up. Bottom row: a run, a literal group of three (padded), a run, end
/// of row; middle row: a move right by one, a run of two, end of picture. The top row stays
/// cleared. Pixels, top first: 0 0 0 0 0 0 / 0 4 4 0 0 0 / 5 5 1 2 3 9.
inline std::string Rle8Bmp() {
  const std::string palette(256 * 4, '\0');
  const std::string data = Bytes({2, 5,              // run of two 5s
                                  0, 3, 1, 2, 3, 0,  // literal 1 2 3, padded
                                  1, 9,              // run of one 9
                                  0, 0,              // end of row
                                  0, 2, 1, 0,        // move right by one
                                  2, 4,              // run of two 4s
                                  0, 1});            // end of picture
  return BmpFile(6, 3, 8, 1, 0, palette, data);
}

/// RLE4, 6 x 2, bottom-up. Bottom row: a run of three nibbles 1 2 1, a literal group of three
/// nibbles 3 4 5 (two bytes, an even count already), end of row; top row: a run of six of
/// A B, end of picture. Pixels, top first: A B A B A B / 1 2 1 3 4 5.
inline std::string Rle4Bmp() {
  std::string palette;
  for (int i = 0; i < 16; ++i) palette += Bytes({i * 16, i * 8, i * 4, 0});
  const std::string data = Bytes({3, 0x12,           // run 1 2 1
                                  0, 3, 0x34, 0x50,  // literal 3 4 5
                                  0, 0,              // end of row
                                  6, 0xAB,           // run A B A B A B
                                  0, 1});            // end of picture
  return BmpFile(6, 2, 4, 2, 0, palette, data);
}

// Barcode encoding: lays out the bars and human-readable characters of the eight symbologies
// in a box, sizing the modules to its width. Each routine refuses bad input by returning
// false with `out` unchanged; it appends to `out` only when the whole barcode fits.
//
// Common arguments, in logical units: the box (x, y, width, height); the text to encode (up
// to its first zero byte); `textHeight`, the band at the bottom of the box kept for the
// human-readable characters (the bars fill the rest); `alignment` 0 left, 1 centre, 2 right,
// which says where the part of the width that whole modules do not fill goes.
#pragma once

#include <string_view>

#include "render/BarcodeLayout.h"

/// Code 39 with its characters under the bars. A '*' at either end is not data; it is shown
/// as text. Any non-zero alignment centres. `check` adds the modulo-43 check character.
bool EncodeBarcode39(BarcodeLayout& out, int x, int y, int width, int height,
                     std::string_view text, int textHeight, bool check, int alignment);
/// Code 39 bars only; alignment 2 puts the whole remainder on the left.
bool EncodeBarcode39Bars(BarcodeLayout& out, int x, int y, int width, int height,
                         std::string_view text, int textHeight, bool check, int alignment);
/// EAN-13 of 12 digits (the check digit is appended) or 13 (the last must be the check digit).
/// The bars need more than 30 units of height.
bool EncodeEAN13(BarcodeLayout& out, int x, int y, int width, int height, std::string_view text,
                 int textHeight, int alignment);
/// EAN-8 of 7 or 8 digits, checked like EAN-13.
bool EncodeEAN8(BarcodeLayout& out, int x, int y, int width, int height, std::string_view text,
                int textHeight, int alignment);
/// UPC-A as the EAN-13 of a text that begins with '0'.
bool EncodeUPCA(BarcodeLayout& out, int x, int y, int width, int height, std::string_view text,
                int textHeight, int alignment);
/// UPC-E, number system 0: "0", six data digits and optionally the check digit.
bool EncodeUPCE(BarcodeLayout& out, int x, int y, int width, int height, std::string_view text,
                int textHeight, int alignment);
/// Interleaved 2 of 5 of digits; an odd count gets a leading '0', shown as text too.
bool EncodeInterleaved25(BarcodeLayout& out, int x, int y, int width, int height,
                         std::string_view text, int textHeight, int alignment);
/// Codabar; 'A' start and stop characters are added where the text has none of 'A'-'D'.
bool EncodeCodabar(BarcodeLayout& out, int x, int y, int width, int height,
                   std::string_view text, int textHeight, int alignment);
/// Code 128 of at most 30 characters 0-127, choosing the code sets itself.
bool EncodeCode128(BarcodeLayout& out, int x, int y, int width, int height,
                   std::string_view text, int textHeight, int alignment);

/// The modules of the Code 128 symbols of `text` (start, data, check and stop), appended to
/// `out` only when `draw` is set; 0 when a character is outside 0-127 or the text is empty.
int Code128Symbols(BarcodeLayout& out, int x, int y, int module, int barHeight,
                   std::string_view text, bool draw);

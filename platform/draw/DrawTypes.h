// Value types of the drawing devices: colours, points, rectangles, pens, brushes, raster
// operations, device capabilities and the description of a bitmap to draw.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

/// A colour as Windows writes it: 0x00BBGGRR. The high byte is ignored by the devices.
using Colour = std::uint32_t;

constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Colour{red} | Colour{green} << 8 | Colour{blue} << 16;
}

/// What GetPixel answers for a point outside the device.
constexpr Colour kInvalidColour = 0xFFFFFFFF;

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

/// A rectangle as Windows gives one: left and top inside, right and bottom just outside.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// Pen styles, numbered as Windows numbers them.
enum class PenStyle : int { Solid = 0, Dash = 1, Dot = 2, Null = 5 };

/// A pen. Width is in device units; 0 and 1 both mean the one-pixel pen. A dashed or dotted
/// pen wider than one unit draws solid, as Windows pens do.
struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Colour colour = 0;
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle : int { Solid, Null, Pattern };

/// A brush. A pattern brush is 8 x 8 pixels: `pattern` holds the rows top row first, bit 7
/// the leftmost pixel; a set bit takes `colour`, a clear bit `background`. Patterns are
/// aligned to the device: pixel (x, y) takes bit 7 - x % 8 of row y % 8.
struct Brush {
  BrushStyle style = BrushStyle::Solid;
  Colour colour = 0xFFFFFF;
  Colour background = 0xFFFFFF;
  std::array<std::uint8_t, 8> pattern{};
  friend bool operator==(const Brush&, const Brush&) = default;
};

/// Raster operations of pens and brushes on the destination, numbered as Windows numbers
/// them (its ROP2 codes). Code - 1 is the truth table: bit (pen * 2 + destination).
enum class Rop2 : int {
  Black = 1,
  NotMergePen = 2,   // ~(pen | dest)
  MaskNotPen = 3,    // ~pen & dest
  NotCopyPen = 4,    // ~pen
  MaskPenNot = 5,    // pen & ~dest
  Not = 6,           // ~dest
  XorPen = 7,        // pen ^ dest
  NotMaskPen = 8,    // ~(pen & dest)
  MaskPen = 9,       // pen & dest
  NotXorPen = 10,    // ~(pen ^ dest)
  Nop = 11,          // dest
  MergeNotPen = 12,  // ~pen | dest
  CopyPen = 13,      // pen
  MergePenNot = 14,  // pen | ~dest
  MergePen = 15,     // pen | dest
  White = 16,
};

/// The result of a raster operation on two colours (0x00BBGGRR; the high byte is dropped).
constexpr Colour ApplyRop2(Rop2 rop, Colour pen, Colour dest) {
  const unsigned table = static_cast<unsigned>(rop) - 1;
  const auto term = [table](unsigned bit, Colour value) { return (table >> bit & 1) ? value : 0; };
  const Colour result = term(0, ~pen & ~dest) | term(1, ~pen & dest) | term(2, pen & ~dest) |
                        term(3, pen & dest);
  return result & 0xFFFFFF;
}

constexpr bool IsValidRop2(int code) { return code >= 1 && code <= 16; }

/// What a device is: its resolution, whether it is a raster device (screens, bitmaps,
/// page images) or not (printers, PDF), its size in device pixels, and the number of
/// entries of its hardware palette (0 for a device of true colours, as all of ours are).
struct DeviceCaps {
  int dpiX = 96;
  int dpiY = 96;
  bool raster = true;
  int width = 0;
  int height = 0;
  int paletteSize = 0;
  friend bool operator==(const DeviceCaps&, const DeviceCaps&) = default;
};

/// A device-independent bitmap to draw, top row first: row i lies at `rows[i]` when `rows`
/// is given (rows held apart need no copying), else at `bits` + i x `rowBytes`. Each row
/// holds at least (width x bitsPerPixel + 7) / 8 bytes, of which `rowBytes` is the count.
/// 1, 4 or 8 bits per pixel index `palette` (the leftmost pixel in the high bits of a byte;
/// an index at or beyond `paletteSize` is black); 24 bits are blue, green, red bytes.
struct Bitmap {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int rowBytes = 0;
  const std::uint8_t* bits = nullptr;
  const Colour* palette = nullptr;
  int paletteSize = 0;
  const std::uint8_t* const* rows = nullptr;

  const std::uint8_t* Row(int i) const {
    return rows != nullptr ? rows[i] : bits + static_cast<std::ptrdiff_t>(i) * rowBytes;
  }
};

}  // namespace platform

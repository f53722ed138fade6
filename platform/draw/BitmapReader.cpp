// Reading device-independent bitmaps: pixel depths, palettes, rows top row first, and
// nearest-pixel stretching.
#include "platform/draw/BitmapReader_p.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// The bitmap pixel under the centre of device pixel `offset` of a span of `extent` pixels
// over `size` bitmap pixels.
int Sample(std::int64_t offset, int size, std::int64_t extent) {
  return static_cast<int>((2 * offset + 1) * size / (2 * extent));
}

}  // namespace

BitmapReader::BitmapReader(const Bitmap& bitmap) : bitmap_(bitmap) {
  palette_.fill(qRgb(0, 0, 0));
  valid_ = Check();
  if (!valid_ || bitmap.bitsPerPixel == 24 || bitmap.palette == nullptr) return;
  const int entries = std::clamp(bitmap.paletteSize, 0, 1 << bitmap.bitsPerPixel);
  for (int i = 0; i < entries; ++i) {
    const Colour c = bitmap.palette[i];
    palette_[std::size_t(i)] = qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
  }
}

bool BitmapReader::Check() const {
  const Bitmap& b = bitmap_;
  if (b.width <= 0 || b.height <= 0 || b.width > kMaxSide || b.height > kMaxSide) return false;
  if (b.bitsPerPixel != 1 && b.bitsPerPixel != 4 && b.bitsPerPixel != 8 && b.bitsPerPixel != 24) {
    return false;
  }
  if (b.rowBytes < (std::int64_t{b.width} * b.bitsPerPixel + 7) / 8) return false;
  if (b.rows == nullptr) return b.bits != nullptr;
  return std::all_of(b.rows, b.rows + b.height, [](const std::uint8_t* row) { return row; });
}

int BitmapReader::Index(const std::uint8_t* row, int x) const {
  switch (bitmap_.bitsPerPixel) {
    case 1:
      return row[x >> 3] >> (7 - (x & 7)) & 1;
    case 4:
      return row[x >> 1] >> ((x & 1) ? 0 : 4) & 0xF;
    default:
      return row[x];
  }
}

void BitmapReader::ReadRow(int y, QRgb* out) const {
  const std::uint8_t* row = bitmap_.Row(y);
  if (bitmap_.bitsPerPixel == 24) {
    for (int x = 0; x < bitmap_.width; ++x, row += 3) out[x] = qRgb(row[2], row[1], row[0]);
    return;
  }
  for (int x = 0; x < bitmap_.width; ++x) out[x] = palette_[std::size_t(Index(row, x))];
}

QImage BitmapReader::Whole() const {
  if (!valid_) return {};
  if (bitmap_.bitsPerPixel == 1) return WholeMono();
  QImage image(bitmap_.width, bitmap_.height, QImage::Format_RGB32);
  if (image.isNull()) return image;
  for (int y = 0; y < bitmap_.height; ++y) {
    ReadRow(y, reinterpret_cast<QRgb*>(image.scanLine(y)));
  }
  return image;
}

// A one-bit bitmap's rows are already the image's: the leftmost pixel in the high bit.
QImage BitmapReader::WholeMono() const {
  QImage image(bitmap_.width, bitmap_.height, QImage::Format_Mono);
  if (image.isNull()) return image;
  image.setColorTable({palette_[0], palette_[1]});
  const auto bytes = static_cast<std::size_t>((bitmap_.width + 7) / 8);
  for (int y = 0; y < bitmap_.height; ++y) std::memcpy(image.scanLine(y), bitmap_.Row(y), bytes);
  return image;
}

QImage BitmapReader::Stretched(const Rect& dest, const QRect& part) const {
  if (!valid_ || part.isEmpty()) return {};
  QImage image(part.size(), QImage::Format_RGB32);
  if (image.isNull()) return image;
  const std::int64_t destWidth = std::int64_t{dest.right} - dest.left;
  const std::int64_t destHeight = std::int64_t{dest.bottom} - dest.top;
  std::vector<int> columns(std::size_t(part.width()));
  for (int i = 0; i < part.width(); ++i) {
    columns[std::size_t(i)] =
        Sample(std::int64_t{part.left()} + i - dest.left, bitmap_.width, destWidth);
  }
  // Rows are read once however often the stretch repeats them.
  std::vector<QRgb> source(std::size_t(bitmap_.width));
  int read = -1;
  for (int r = 0; r < part.height(); ++r) {
    const int y = Sample(std::int64_t{part.top()} + r - dest.top, bitmap_.height, destHeight);
    if (y != read) {
      ReadRow(y, source.data());
      read = y;
    }
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
    for (int i = 0; i < part.width(); ++i) line[i] = source[std::size_t(columns[std::size_t(i)])];
  }
  return image;
}

}  // namespace platform

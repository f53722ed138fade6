// Internal to platform/draw (includes Qt): the pixels of a device-independent bitmap as an
// image of Qt colours, whole or sampled over part of a destination rectangle.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <array>

#include "platform/draw/DrawTypes.h"

namespace platform {

class BitmapReader {
 public:
  /// The largest width and height read; larger ones are refused.
  static constexpr int kMaxSide = 1 << 28;

  explicit BitmapReader(const Bitmap& bitmap);

  /// A size, a depth of 1, 4, 8 or 24 bits, rows given and long enough.
  bool Valid() const { return valid_; }
  /// One image pixel per bitmap pixel; a null image when Qt cannot make it. A one-bit
  /// bitmap stays one bit a pixel with its two colours.
  QImage Whole() const;
  /// The pixels `part` of the device with the bitmap stretched over `dest`: each takes the
  /// bitmap pixel under its centre. `part` lies inside `dest`.
  QImage Stretched(const Rect& dest, const QRect& part) const;

 private:
  bool Check() const;
  QImage WholeMono() const;
  void ReadRow(int y, QRgb* out) const;
  int Index(const std::uint8_t* row, int x) const;

  Bitmap bitmap_;
  bool valid_ = false;
  std::array<QRgb, 256> palette_{};
};

}  // namespace platform

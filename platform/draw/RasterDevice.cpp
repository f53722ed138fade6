// The raster device: a QImage painted without smoothing.
#include "platform/draw/RasterDevice.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/FileSystem.h"
#include "platform/LargePages.h"
#include "platform/draw/GuiApplication_p.h"
#include "platform/draw/PainterEngine_p.h"

namespace platform {
namespace {

int Luminance(QRgb pixel) {
  return (19 * qRed(pixel) + 38 * qGreen(pixel) + 7 * qBlue(pixel)) >> 6;
}

bool IsLight(QRgb pixel) { return Luminance(pixel) > 127; }

// A byte of the mono row at a time: most of a page is white, eight pixels of which make 0xFF
// at once; the others are put together in a register. The per-pixel read with a bit set in
// memory was most of a page image's time.
void MonoRow(const QRgb* line, int width, std::uint8_t* out) {
  constexpr QRgb kWhite = 0xFFFFFFFF;
  const int whole = width / 8;
  for (int i = 0; i < whole; ++i) {
    const QRgb* eight = line + i * 8;
    if (std::all_of(eight, eight + 8, [](QRgb pixel) { return pixel == kWhite; })) {
      out[i] = 0xFF;
      continue;
    }
    unsigned bits = 0;
    for (int k = 0; k < 8; ++k) bits = bits << 1 | (IsLight(eight[k]) ? 1U : 0U);
    out[i] = static_cast<std::uint8_t>(bits);
  }
  if (whole * 8 == width) return;
  unsigned bits = 0;
  for (int x = whole * 8; x < width; ++x) bits |= (IsLight(line[x]) ? 0x80U : 0U) >> (x & 7);
  out[whole] = static_cast<std::uint8_t>(bits);
}

}  // namespace

struct RasterDevice::Impl {
  QImage image;
  int dpi = 96;
  RasterDepth depth = RasterDepth::Colour;
};

RasterDevice::RasterDevice(int width, int height, int dpi, Colour background, RasterDepth depth)
    : PainterDevice(PaintSurface::Raster), impl_(std::make_unique<Impl>()) {
  EnsureGuiApplication();
  impl_->dpi = dpi > 0 ? dpi : 96;
  impl_->depth = depth;
  if (width <= 0 || height <= 0) return;
  impl_->image = QImage(width, height, QImage::Format_RGB32);
  if (impl_->image.isNull()) return;
  // A page's raster is tens of megabytes, first touched by the fill below: on large pages
  // that is a few faults instead of one every 4 KiB, which on a virtual machine cost more
  // than the fill.
  AdviseLargePages(impl_->image.bits(), static_cast<std::size_t>(impl_->image.sizeInBytes()));
  Clear(background);
  static_cast<void>(Engine().Begin(&impl_->image));  // refused, the device draws nothing
  // Every read of the pixels below paints the text waiting first.
  Engine().GatherRasterText(true);
}

RasterDevice::~RasterDevice() {
  // The painter must let go of the image before the image goes.
  Engine().End();
}

void RasterDevice::Clear(Colour colour) {
  PaintPendingText();
  if (!impl_->image.isNull())
    impl_->image.fill(qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}

DeviceCaps RasterDevice::Caps() const {
  return {impl_->dpi, impl_->dpi, true, impl_->image.width(), impl_->image.height()};
}

RasterDepth RasterDevice::Depth() const { return impl_->depth; }

int RasterDevice::BitsPerPixel() const {
  switch (impl_->depth) {
    case RasterDepth::Mono:
      return 1;
    case RasterDepth::Grey:
      return 8;
    case RasterDepth::Colour:
      break;
  }
  return 24;
}

int RasterDevice::RowBytes() const { return (impl_->image.width() * BitsPerPixel() + 7) / 8; }

bool RasterDevice::ReadRow(int y, std::uint8_t* out) const {
  PaintPendingText();
  const QImage& image = impl_->image;
  if (image.isNull() || y < 0 || y >= image.height()) return false;
  const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  const int width = image.width();
  if (impl_->depth == RasterDepth::Grey) {
    for (int x = 0; x < width; ++x) out[x] = static_cast<std::uint8_t>(Luminance(line[x]));
    return true;
  }
  if (impl_->depth == RasterDepth::Colour) {
    for (int x = 0; x < width; ++x) {
      out[x * 3] = static_cast<std::uint8_t>(qBlue(line[x]));
      out[x * 3 + 1] = static_cast<std::uint8_t>(qGreen(line[x]));
      out[x * 3 + 2] = static_cast<std::uint8_t>(qRed(line[x]));
    }
    return true;
  }
  MonoRow(line, width, out);
  return true;
}

std::uint32_t RasterDevice::GetPixelRgb(int x, int y) const {
  PaintPendingText();
  if (!impl_->image.valid(x, y)) return 0;
  return impl_->image.pixel(x, y) & 0xFFFFFF;
}

Colour RasterDevice::GetPixel(int x, int y) const {
  if (!impl_->image.valid(x, y)) return kInvalidColour;
  const std::uint32_t rgb = GetPixelRgb(x, y);
  return Rgb(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

bool RasterDevice::SavePng(std::string_view big5Path) const {
  PaintPendingText();
  const std::string path = NativePath(big5Path);
  if (path.empty() || impl_->image.isNull()) return false;
  // Written beside the target and renamed over it, so a failed save keeps an older file.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!impl_->image.save(&file, "PNG")) return false;
  return file.commit();
}

}  // namespace platform

// The raster device: a QImage painted without smoothing.
#include "platform/draw/RasterDevice.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <string>

#include "platform/FileSystem.h"
#include "platform/draw/GuiApplication_p.h"
#include "platform/draw/PainterEngine_p.h"

namespace platform {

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
  impl_->image.fill(QColor(background & 0xFF, (background >> 8) & 0xFF, (background >> 16) & 0xFF));
  static_cast<void>(Engine().Begin(&impl_->image));  // refused, the device draws nothing
}

RasterDevice::~RasterDevice() {
  // The painter must let go of the image before the image goes.
  Engine().End();
}

DeviceCaps RasterDevice::Caps() const {
  return {impl_->dpi, impl_->dpi, true, impl_->image.width(), impl_->image.height()};
}

RasterDepth RasterDevice::Depth() const { return impl_->depth; }

int RasterDevice::BitsPerPixel() const { return impl_->depth == RasterDepth::Mono ? 1 : 24; }

int RasterDevice::RowBytes() const {
  const int width = impl_->image.width();
  return impl_->depth == RasterDepth::Mono ? (width + 7) / 8 : width * 3;
}

bool RasterDevice::ReadRow(int y, std::uint8_t* out) const {
  const QImage& image = impl_->image;
  if (image.isNull() || y < 0 || y >= image.height()) return false;
  const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  const int width = image.width();
  if (impl_->depth == RasterDepth::Colour) {
    for (int x = 0; x < width; ++x) {
      out[x * 3] = static_cast<std::uint8_t>(qBlue(line[x]));
      out[x * 3 + 1] = static_cast<std::uint8_t>(qGreen(line[x]));
      out[x * 3 + 2] = static_cast<std::uint8_t>(qRed(line[x]));
    }
    return true;
  }
  std::fill(out, out + RowBytes(), std::uint8_t{0});
  for (int x = 0; x < width; ++x) {
    const int luminance = (19 * qRed(line[x]) + 38 * qGreen(line[x]) + 7 * qBlue(line[x])) >> 6;
    if (luminance > 127) out[x >> 3] = static_cast<std::uint8_t>(out[x >> 3] | (0x80 >> (x & 7)));
  }
  return true;
}

std::uint32_t RasterDevice::GetPixelRgb(int x, int y) const {
  if (!impl_->image.valid(x, y)) return 0;
  return impl_->image.pixel(x, y) & 0xFFFFFF;
}

Colour RasterDevice::GetPixel(int x, int y) const {
  if (!impl_->image.valid(x, y)) return kInvalidColour;
  const std::uint32_t rgb = GetPixelRgb(x, y);
  return Rgb(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

bool RasterDevice::SavePng(std::string_view big5Path) const {
  const std::string path = NativePath(big5Path);
  if (path.empty() || impl_->image.isNull()) return false;
  // Written beside the target and renamed over it, so a failed save keeps an older file.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!impl_->image.save(&file, "PNG")) return false;
  return file.commit();
}

}  // namespace platform

// The backing store: a QImage painted through the painter device without smoothing.
#include "platform/ui/BackingStore.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "platform/draw/PainterEngine_p.h"
#include "platform/ui/BackingStoreImpl_p.h"

namespace platform {
namespace {

QColor ToQColor(Colour colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

}  // namespace

BackingStore::BackingStore()
    : PainterDevice(PaintSurface::Raster), impl_(std::make_unique<Impl>()) {
  impl_->dpi = ScreenDpi();
}

BackingStore::~BackingStore() {
  // The painter must let go of the image before the image goes.
  Engine().End();
}

DeviceCaps BackingStore::Caps() const {
  return {impl_->dpi, impl_->dpi, true, impl_->image.width(), impl_->image.height()};
}

Colour BackingStore::GetPixel(int x, int y) const {
  if (!impl_->image.valid(x, y)) return kInvalidColour;
  const QRgb rgb = impl_->image.pixel(x, y);
  return Rgb(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
             static_cast<std::uint8_t>(qBlue(rgb)));
}

void BackingStore::Resize(int width, int height, Colour background) {
  if (width == impl_->image.width() && height == impl_->image.height()) return;
  Engine().End();
  QImage image;
  if (width > 0 && height > 0) {
    image = QImage(width, height, QImage::Format_RGB32);
    image.fill(ToQColor(background));
    if (!impl_->image.isNull()) {
      QPainter copier(&image);
      copier.drawImage(0, 0, impl_->image);
    }
  }
  impl_->image = std::move(image);
  // Refused, the store draws nothing, as one of no pixels.
  if (!impl_->image.isNull()) static_cast<void>(Engine().Begin(&impl_->image));
}

void BackingStore::Fill(const Rect& rect, Colour colour) {
  FillRect(rect, Brush{BrushStyle::Solid, colour, colour, {}});
}

void BackingStore::ResetState() {
  SetRop2(Rop2::CopyPen);
  ClearClip();
  SetPen(Pen{});
  SetBrush(Brush{});
  SetTextColor(0);
  SetSmoothText(false);
  SelectFont(nullptr);
}

}  // namespace platform

// The backing store: a QImage painted through the painter device without smoothing.
#include "platform/ui/BackingStore.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/LargePages.h"
#include "platform/draw/PainterEngine_p.h"
#include "platform/ui/BackingStoreImpl_p.h"
#include "platform/ui/StorePixelPool_p.h"

namespace platform {
namespace {

QColor ToQColor(Colour colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

// A window's store is megabytes filled at once when the window is shown or resized: on large
// pages it costs a few page faults instead of one every 4 KiB (tens of milliseconds for a
// maximised window, on the path to a window's first picture), and on the pool's kept pages
// none. A store of one to two megabytes (a document view of 780 x 580) takes a large page of
// the pool too: from the heap, whether its pages were fresh, and faulted one by one, depended
// on where the heap stood (5 ms more to an open, or not, from one window to the next).
// A small window's store stays on small pages: a large page would make a 2 MiB resident
// block of a few kilobytes, more than twice what it holds.
QImage NewStoreImage(int width, int height) {
  const qsizetype bytesPerLine = qsizetype{width} * 4;
  const auto bytes = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height);
  if (bytes < kLargePageSize / 2) return QImage(width, height, QImage::Format_RGB32);
  const StorePixelPool::Block block = StorePixelPool::Instance().Take(bytes);
  if (block.data == nullptr) return {};
  return QImage(
      static_cast<uchar*>(block.data), width, height, bytesPerLine, QImage::Format_RGB32,
      [](void* taken) {
        const std::unique_ptr<StorePixelPool::Block> given(
            static_cast<StorePixelPool::Block*>(taken));
        StorePixelPool::Instance().Give(*given);
      },
      new StorePixelPool::Block(block));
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
  return {impl_->dpi, impl_->dpi, true, impl_->width, impl_->height};
}

double BackingStore::PixelRatio() const {
  return impl_->image.isNull() ? 1 : impl_->image.devicePixelRatio();
}

Colour BackingStore::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) return kInvalidColour;
  const double ratio = PixelRatio();
  const QPoint at(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
  if (!impl_->image.valid(at)) return kInvalidColour;
  const QRgb rgb = impl_->image.pixel(at);
  return Rgb(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
             static_cast<std::uint8_t>(qBlue(rgb)));
}

void BackingStore::Resize(int width, int height, Colour background, double pixelRatio) {
  if (!Reshape(width, height, pixelRatio)) return;
  const QImage previous = std::exchange(impl_->previous, QImage());
  if (!impl_->image.isNull()) {
    impl_->image.fill(ToQColor(background));
    if (!previous.isNull()) {
      QPainter copier(&impl_->image);
      copier.drawImage(0, 0, previous);
    }
  }
  BeginPainting();
}

void BackingStore::ResizeForRepaint(int width, int height, Colour background, double pixelRatio) {
  if (!Reshape(width, height, pixelRatio)) return;
  impl_->previous = QImage();
  // At a ratio that splits window pixels, a fill in window pixels may leave the last screen
  // pixels of a row or column out: those are filled here.
  const double ratio = PixelRatio();
  const QSize whole(static_cast<int>(width * ratio), static_cast<int>(height * ratio));
  if (!impl_->image.isNull() && whole != impl_->image.size())
    impl_->image.fill(ToQColor(background));
  BeginPainting();
}

bool BackingStore::Reshape(int width, int height, double pixelRatio) {
  if (pixelRatio <= 0) pixelRatio = 1;
  if (width == impl_->width && height == impl_->height && pixelRatio == PixelRatio()) return false;
  Engine().End();
  QImage image;
  impl_->width = 0;
  impl_->height = 0;
  if (width > 0 && height > 0) {
    image = NewStoreImage(static_cast<int>(std::ceil(width * pixelRatio)),
                          static_cast<int>(std::ceil(height * pixelRatio)));
  }
  if (!image.isNull()) {
    image.setDevicePixelRatio(pixelRatio);
    impl_->width = width;
    impl_->height = height;
  }
  impl_->previous = std::exchange(impl_->image, std::move(image));
  return true;
}

void BackingStore::BeginPainting() {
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

Rect BackingStore::TakeDrawnArea() {
  const Rect area{std::max(drawn_.left, 0), std::max(drawn_.top, 0),
                  std::min(drawn_.right, impl_->width), std::min(drawn_.bottom, impl_->height)};
  drawn_ = {};
  return area.right > area.left && area.bottom > area.top ? area : Rect{};
}

void BackingStore::Drew(const Rect& rect) {
  // A wide pen reaches half its width past the shape; the rest covers rounding at the edges.
  const Rect wider{std::min(rect.left, rect.right) - penReach_,
                   std::min(rect.top, rect.bottom) - penReach_,
                   std::max(rect.left, rect.right) + penReach_ + 1,
                   std::max(rect.top, rect.bottom) + penReach_ + 1};
  if (drawn_.right <= drawn_.left || drawn_.bottom <= drawn_.top) {
    drawn_ = wider;
    return;
  }
  drawn_ = {std::min(drawn_.left, wider.left), std::min(drawn_.top, wider.top),
            std::max(drawn_.right, wider.right), std::max(drawn_.bottom, wider.bottom)};
}

void BackingStore::DrewAnywhere() {
  Drew(clipped_ ? clip_ : Rect{0, 0, impl_->width, impl_->height});
}

void BackingStore::SetPen(const Pen& pen) {
  PainterDevice::SetPen(pen);
  penReach_ = std::max(pen.width, 1) / 2 + 2;
}

void BackingStore::SetClipRect(const Rect& rect) {
  PainterDevice::SetClipRect(rect);
  clip_ = rect;
  clipped_ = true;
}

void BackingStore::ClearClip() {
  PainterDevice::ClearClip();
  clipped_ = false;
}

void BackingStore::Line(Point from, Point to) {
  PainterDevice::Line(from, to);
  Drew({from.x, from.y, to.x, to.y});
}

void BackingStore::Rectangle(const Rect& rect) {
  PainterDevice::Rectangle(rect);
  Drew(rect);
}

void BackingStore::FillRect(const Rect& rect, const Brush& brush) {
  PainterDevice::FillRect(rect, brush);
  Drew(rect);
}

void BackingStore::Ellipse(const Rect& box) {
  PainterDevice::Ellipse(box);
  Drew(box);
}

void BackingStore::PolyPolygon(std::span<const Point> points, std::span<const int> counts) {
  PainterDevice::PolyPolygon(points, counts);
  for (const Point& point : points) Drew({point.x, point.y, point.x, point.y});
}

void BackingStore::TextOut(Point at, std::string_view big5Text) {
  PainterDevice::TextOut(at, big5Text);
  DrewAnywhere();
}

void BackingStore::NumberedSymbolOut(Point at, const NumberedSymbol& symbol) {
  PainterDevice::NumberedSymbolOut(at, symbol);
  DrewAnywhere();
}

void BackingStore::UnicodeTextOut(Point at, std::u32string_view text) {
  PainterDevice::UnicodeTextOut(at, text);
  DrewAnywhere();
}

void BackingStore::DrawBitmap(Point at, const Bitmap& bitmap) {
  PainterDevice::DrawBitmap(at, bitmap);
  Drew({at.x, at.y, at.x + bitmap.width, at.y + bitmap.height});
}

void BackingStore::StretchBitmap(const Rect& dest, const Bitmap& bitmap) {
  PainterDevice::StretchBitmap(dest, bitmap);
  Drew(dest);
}

}  // namespace platform

// Drawing with QPainter as a Windows device context draws: which pixels a primitive lights,
// raster operations, device-aligned pattern brushes and clipping.
#include "platform/draw/PainterEngine_p.h"

#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/Big5.h"
#include "platform/draw/BitmapReader_p.h"
#include "platform/draw/Font.h"
#include "platform/draw/FontPainter_p.h"

namespace platform {
namespace {

// A dotted one-pixel pen lights three pixels and skips three, a dashed one lights eighteen and
// skips six, as Windows displays draw them.
constexpr int kDotRun = 3;
constexpr int kDashRun = 18;
constexpr int kDashGap = 6;

/// The lit and skipped pixels of a broken one-pixel pen; {0, 0} for an unbroken one.
std::pair<int, int> BrokenRuns(PenStyle style) {
  switch (style) {
    case PenStyle::Dot:
      return {kDotRun, kDotRun};
    case PenStyle::Dash:
      return {kDashRun, kDashGap};
    default:
      return {0, 0};
  }
}

QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QPainter::CompositionMode RasterMode(Rop2 rop) {
  switch (rop) {
    case Rop2::Black: return QPainter::RasterOp_ClearDestination;
    case Rop2::NotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
    case Rop2::MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case Rop2::NotCopyPen: return QPainter::RasterOp_NotSource;
    case Rop2::MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case Rop2::Not: return QPainter::RasterOp_NotDestination;
    case Rop2::XorPen: return QPainter::RasterOp_SourceXorDestination;
    case Rop2::NotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
    case Rop2::MaskPen: return QPainter::RasterOp_SourceAndDestination;
    case Rop2::NotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case Rop2::MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case Rop2::MergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case Rop2::MergePen: return QPainter::RasterOp_SourceOrDestination;
    case Rop2::White: return QPainter::RasterOp_SetDestination;
    case Rop2::Nop:      // never painted
    case Rop2::CopyPen:
      break;
  }
  return QPainter::CompositionMode_SourceOver;
}

// Coordinates far beyond any device are cut to a range in which sums of coordinates and
// pen widths cannot overflow.
constexpr int kFar = 1 << 28;

int Bounded(int value) { return std::clamp(value, -kFar, kFar); }

Rect Bounded(const Rect& r) {
  return {Bounded(r.left), Bounded(r.top), Bounded(r.right), Bounded(r.bottom)};
}

Rect Normalised(const Rect& rect) {
  const Rect r = Bounded(rect);
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// Rows that Qt fills on the calling thread (it shares out fills of 96 device rows or more),
// and the area above which sharing them out pays for the threads' wake-ups.
constexpr int kBandRows = 64;
constexpr std::int64_t kThreadedFillPixels = std::int64_t{1} << 21;

/// Grows the run by the pixel at (major, minor) when the pixel continues it along the major
/// axis; false when it starts a run of its own.
bool Extend(QRect& run, bool xMajor, int major, int minor) {
  const int runMinor = xMajor ? run.top() : run.left();
  const int low = xMajor ? run.left() : run.top();
  const int high = xMajor ? run.right() : run.bottom();
  if (minor != runMinor || (major != high + 1 && major != low - 1)) return false;
  const bool after = major > high;
  if (xMajor && after) run.setRight(major);
  if (xMajor && !after) run.setLeft(major);
  if (!xMajor && after) run.setBottom(major);
  if (!xMajor && !after) run.setTop(major);
  return true;
}

QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// Qt masks the pixels of a fill under a raster operation one at a time. A masking fill of one
// colour over a plain image (the field frames' tint under the text a key repaints) masks
// whole rows here instead, pixel for pixel the same; false for any other fill, left to Qt.
bool MaskRows(QPainter& painter, const QRect& area, const QBrush& brush) {
  if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255 ||
      painter.compositionMode() != QPainter::RasterOp_SourceAndDestination ||
      painter.transform().type() != QTransform::TxNone ||
      painter.device()->devType() != QInternal::Image)
    return false;
  auto* image = static_cast<QImage*>(painter.device());
  // A shared image would be copied on writing, away from the pixels the painter draws on.
  if (image->format() != QImage::Format_RGB32 || image->devicePixelRatio() != 1 ||
      !image->isDetached() || !image->rect().contains(area))
    return false;
  const QRgb mask = brush.color().rgb();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    QRgb* pixel = reinterpret_cast<QRgb*>(image->scanLine(y)) + area.left();
    for (QRgb* end = pixel + area.width(); pixel != end; ++pixel) *pixel &= mask;
  }
  return true;
}

QPointF Centre(Point p) { return QPointF(p.x + 0.5, p.y + 0.5); }

// A solid one-pixel line across or down lights one run, from its first end up to but without
// its last: the run's part inside `shown` is filled as one rectangle, without stepping through
// its pixels (a page's rulings, and a tiny character's dot, are such lines). False for a line
// that is not straight or not solid.
bool FillStraightLine(QPainter& painter, const Rect& shown, Point from, Point to, PenStyle style,
                      const QColor& ink) {
  if ((from.x != to.x && from.y != to.y) || BrokenRuns(style).first > 0) return false;
  const bool across = from.y == to.y;
  const std::int64_t start = across ? from.x : from.y;
  const std::int64_t end = across ? to.x : to.y;
  // [low, high) along the line, without the last end.
  const std::int64_t low =
      std::max<std::int64_t>(end > start ? start : end + 1, across ? shown.left : shown.top);
  const std::int64_t high =
      std::min<std::int64_t>(end > start ? end : start + 1, across ? shown.right : shown.bottom);
  const int at = across ? from.y : from.x;
  const bool inside =
      across ? at >= shown.top && at < shown.bottom : at >= shown.left && at < shown.right;
  if (low >= high || !inside) return true;
  const QRect run =
      across ? QRect(int(low), at, int(high - low), 1) : QRect(at, int(low), 1, int(high - low));
  // One brush of this thread serves every run: a new one for each of a page's thousands of
  // dots cost as much as masking the dot.
  thread_local QBrush brush(Qt::SolidPattern);
  brush.setColor(ink);
  if (!MaskRows(painter, run, brush)) painter.fillRect(run, ink);
  return true;
}

}  // namespace

PainterEngine::PainterEngine(PaintSurface surface) : surface_(surface) {}

PainterEngine::~PainterEngine() { End(); }

bool PainterEngine::Begin(QPaintDevice* device) {
  if (device == nullptr || !painter_.begin(device)) return false;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBrushOrigin(0, 0);
  ReapplyClip();
  drawing_ = true;
  return true;
}

void PainterEngine::End() {
  PaintGlyphLine();
  drawing_ = false;
  if (painter_.isActive()) painter_.end();
}

void PainterEngine::SetDrawing(bool on) {
  PaintGlyphLine();
  drawing_ = on;
}

bool PainterEngine::Ready() const { return drawing_ && painter_.isActive(); }

void PainterEngine::PaintGlyphLine() {
  if (!glyphLine_.Empty()) glyphLine_.Paint(painter_);
}

// A device of a pixel ratio above 1 (a window's store on a high-density screen) draws in
// units of that many of its pixels.
QSize PainterEngine::Extent() const {
  const QPaintDevice* device = painter_.device();
  const double ratio = device->devicePixelRatio();
  return {int(std::ceil(device->width() / ratio)), int(std::ceil(device->height() / ratio))};
}

Rect PainterEngine::Shown() const {
  // Once: each size asks the device three times, a good part of a tiny character's dot.
  const QSize extent = Extent();
  const Rect device{0, 0, extent.width(), extent.height()};
  return clip_ ? Intersection(device, *clip_) : device;
}

void PainterEngine::ReapplyClip() {
  if (!painter_.isActive()) return;
  PaintGlyphLine();
  if (clip_) {
    painter_.setClipRect(ToQRect(*clip_));
  } else {
    painter_.setClipping(false);
  }
}

void PainterEngine::SetPen(const Pen& pen) {
  pen_ = pen;
  pen_.width = std::clamp(pen.width, 0, kFar);
}

void PainterEngine::SetRop2(Rop2 rop) {
  if (IsValidRop2(static_cast<int>(rop))) rop_ = rop;
}

void PainterEngine::SetClipRect(const Rect& rect) {
  clip_ = Normalised(rect);
  ReapplyClip();
}

void PainterEngine::ClearClip() {
  clip_.reset();
  ReapplyClip();
}

void PainterEngine::UseMix(Mix mix) {
  const bool rop = mix == Mix::Rop && surface_ == PaintSurface::Raster;
  painter_.setCompositionMode(rop ? RasterMode(rop_) : QPainter::CompositionMode_SourceOver);
}

// The colour to paint for `colour`, or none when painting it would change nothing.
std::optional<QColor> PainterEngine::Ink(Colour colour, Mix mix) const {
  if (mix == Mix::Copy) return ToQColor(colour);
  if (surface_ == PaintSurface::Raster) {
    if (rop_ == Rop2::Nop) return std::nullopt;
    return ToQColor(colour);
  }
  // A vector surface has no pixels to combine with: the operation's result on white paper
  // is drawn, and an operation that leaves every destination as it was draws nothing.
  const bool identity =
      ApplyRop2(rop_, colour, 0) == 0 && ApplyRop2(rop_, colour, 0xFFFFFF) == 0xFFFFFF;
  if (identity) return std::nullopt;
  return ToQColor(ApplyRop2(rop_, colour, 0xFFFFFF));
}

PainterEngine::Fill PainterEngine::SolidFill(const std::optional<QColor>& ink) {
  return {QBrush(Qt::NoBrush), ink ? QBrush(*ink) : QBrush(Qt::NoBrush)};
}

PainterEngine::Fill PainterEngine::MakeFill(const Brush& brush, Mix mix) const {
  if (brush.style == BrushStyle::Null) return SolidFill(std::nullopt);
  const std::optional<QColor> fore = Ink(brush.colour, mix);
  if (brush.style == BrushStyle::Solid) return SolidFill(fore);
  const std::optional<QColor> back = Ink(brush.background, mix);
  if (surface_ == PaintSurface::Vector) {
    return {SolidFill(back).fore, VectorPatternBits(brush.pattern, fore)};
  }
  // One tile of both colours, so that a raster operation meets each pixel once.
  QImage tile(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool set = brush.pattern[y] >> (7 - x) & 1;
      tile.setPixel(x, y, (set ? fore : back).value_or(Qt::black).rgb());
    }
  }
  return {QBrush(Qt::NoBrush), QBrush(tile)};
}

// The set bits of a pattern over a vector surface's background: one colour with the clear
// bits transparent. Qt's PDF writer may store the colours of a tile with lossy compression
// but keeps its transparency exact, and a tile of one colour comes through unchanged.
QBrush PainterEngine::VectorPatternBits(const std::array<std::uint8_t, 8>& pattern,
                                        const std::optional<QColor>& ink) {
  if (!ink) return QBrush(Qt::NoBrush);
  QImage tile(8, 8, QImage::Format_ARGB32);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool set = pattern[y] >> (7 - x) & 1;
      tile.setPixel(x, y, qRgba(ink->red(), ink->green(), ink->blue(), set ? 255 : 0));
    }
  }
  return QBrush(tile);
}

QPen PainterEngine::StrokePen(const QColor& ink) const {
  if (!ThinPen()) return QPen(QBrush(ink), pen_.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Raster surfaces draw one-pixel lines themselves; this is the vector one, a unit wide.
  QPen pen(QBrush(ink), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  if (const auto [on, off] = BrokenRuns(pen_.style); on > 0) {
    pen.setDashPattern({static_cast<qreal>(on), static_cast<qreal>(off)});
  }
  return pen;
}

void PainterEngine::Line(Point from, Point to) {
  if (!Ready() || pen_.style == PenStyle::Null) return;
  PaintGlyphLine();
  const std::optional<QColor> ink = Ink(pen_.colour, Mix::Rop);
  if (!ink) return;
  UseMix(Mix::Rop);
  if (ThinPen()) {
    ThinLine(from, to, *ink);
  } else {
    WideLine(from, to, *ink);
  }
}

void PainterEngine::ThinLine(Point from, Point to, const QColor& ink) {
  if (from == to) return;
  if (surface_ == PaintSurface::Raster) {
    RasterThinLine(from, to, ink);
  } else {
    VectorThinLine(from, to, ink);
  }
}

// One pixel per step along the major axis, from the first end up to but without the last;
// the minor coordinate is rounded to the nearest pixel, halves toward the first end. Only
// the steps that land on the device are made, so a huge line costs no more than the device.
void PainterEngine::RasterThinLine(Point from, Point to, const QColor& ink) {
  if (FillStraightLine(painter_, Shown(), from, to, pen_.style, ink)) return;
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t steps = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t minorRun = xMajor ? std::llabs(dy) : std::llabs(dx);
  const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const std::int64_t majorStart = xMajor ? from.x : from.y;
  const std::int64_t minorStart = xMajor ? from.y : from.x;
  // Only the steps inside the clip: a repaint of a few lines meets every ruling of the page.
  const Rect shown = Shown();
  const Rect box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1,
                 std::max(from.y, to.y) + 1};
  if (IsEmpty(Intersection(shown, box))) return;
  const std::int64_t low = xMajor ? shown.left : shown.top;
  const std::int64_t high = xMajor ? shown.right : shown.bottom;

  // Steps i with low <= majorStart + majorStep * i < high.
  std::int64_t first = majorStep > 0 ? low - majorStart : majorStart - (high - 1);
  std::int64_t last = majorStep > 0 ? high - 1 - majorStart : majorStart - low;
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, steps - 1);

  // The pixels go as runs along the major axis, each filled as a rectangle: where the device
  // holds more screen pixels than it draws in, a pixel is a block that a point would not fill.
  const auto [on, off] = BrokenRuns(pen_.style);
  std::vector<QRect> runs;
  for (std::int64_t i = first; i <= last; ++i) {
    if (on > 0 && i % (on + off) >= on) continue;
    const int major = int(majorStart + majorStep * i);
    const std::int64_t offset = (2 * i * minorRun + steps - 1) / (2 * steps);
    const int minor = int(minorStart + minorStep * offset);
    if (!runs.empty() && Extend(runs.back(), xMajor, major, minor)) continue;
    runs.push_back(xMajor ? QRect(major, minor, 1, 1) : QRect(minor, major, 1, 1));
  }
  for (const QRect& run : runs) painter_.fillRect(run, ink);
}

// The stroke covers the unit squares of the pixels the raster line would light: it runs
// through the pixel centres, starting half a unit before the first and stopping half a unit
// before the last.
void PainterEngine::VectorThinLine(Point from, Point to, const QColor& ink) {
  const QPointF start = Centre(from);
  const QPointF end = Centre(to);
  const QLineF line(start, end);
  const QPointF back = (end - start) * (0.5 / line.length());
  painter_.setPen(StrokePen(ink));
  painter_.drawLine(QLineF(start - back, end - back));
}

void PainterEngine::WideLine(Point from, Point to, const QColor& ink) {
  painter_.setPen(StrokePen(ink));
  painter_.drawLine(QLineF(Centre(from), Centre(to)));
}

void PainterEngine::FillBox(const Rect& rect, const Fill& fill) {
  if (IsEmpty(rect)) return;
  if (surface_ == PaintSurface::Raster) {
    RasterFillBox(rect, fill);
    return;
  }
  if (fill.back.style() != Qt::NoBrush) painter_.fillRect(ToQRect(rect), fill.back);
  if (fill.fore.style() != Qt::NoBrush) painter_.fillRect(ToQRect(rect), fill.fore);
}

// Qt fills more than about a hundred rows (unless it copies one colour) in pieces on its
// thread pool and waits for them. For a window-sized area the threads' wake-ups cost more
// than the pixels: a keystroke's repaint spent most of its time waiting on them. Such an area
// goes in bands that Qt fills on this thread, only its visible part (Qt clips the rest
// away); the pixels are the same, as every pixel and tile is placed from the device's origin.
void PainterEngine::RasterFillBox(const Rect& rect, const Fill& fill) {
  const Rect part = Intersection(Shown(), rect);
  if (IsEmpty(part)) return;
  if (fill.back.style() == Qt::NoBrush && MaskRows(painter_, ToQRect(part), fill.fore)) return;
  const std::int64_t pixels = std::int64_t{part.right - part.left} * (part.bottom - part.top);
  const int rows = pixels > kThreadedFillPixels
                       ? part.bottom - part.top
                       : std::max(1, int(kBandRows / painter_.device()->devicePixelRatio()));
  for (int top = part.top; top < part.bottom; top += rows) {
    const QRect band = ToQRect({part.left, top, part.right, std::min(part.bottom, top + rows)});
    if (fill.back.style() != Qt::NoBrush) painter_.fillRect(band, fill.back);
    if (fill.fore.style() != Qt::NoBrush) painter_.fillRect(band, fill.fore);
  }
}

void PainterEngine::FillShape(const QPainterPath& path, const Fill& fill) {
  if (fill.back.style() != Qt::NoBrush) painter_.fillPath(path, fill.back);
  if (fill.fore.style() != Qt::NoBrush) painter_.fillPath(path, fill.fore);
}

void PainterEngine::Rectangle(const Rect& rect) {
  if (!Ready() || rop_ == Rop2::Nop) return;
  PaintGlyphLine();
  const Rect box = Normalised(rect);
  UseMix(Mix::Rop);
  const Fill inside = MakeFill(brush_, Mix::Rop);
  if (pen_.style == PenStyle::Null) {
    FillBox({box.left, box.top, box.right - 1, box.bottom - 1}, inside);
    return;
  }
  // The frame is centred on the outermost pixels of the box; the brush fills inside it.
  const int width = std::max(1, pen_.width);
  const Rect outer{box.left - width / 2, box.top - width / 2, box.right - 1 - width / 2 + width,
                   box.bottom - 1 - width / 2 + width};
  const Rect inner{outer.left + width, outer.top + width, outer.right - width,
                   outer.bottom - width};
  FillBox(inner, inside);
  if (const std::optional<QColor> ink = Ink(pen_.colour, Mix::Rop)) FrameRect(outer, inner, *ink);
}

// Each frame pixel is painted once, so that raster operations such as XOR stay exact.
void PainterEngine::FrameRect(const Rect& outer, const Rect& inner, const QColor& ink) {
  if (IsEmpty(outer)) return;
  if (BrokenRuns(pen_.style).first > 0 && ThinPen()) {
    const int r = outer.right - 1;
    const int b = outer.bottom - 1;
    ThinLine({outer.left, outer.top}, {r, outer.top}, ink);
    ThinLine({r, outer.top}, {r, b}, ink);
    ThinLine({r, b}, {outer.left, b}, ink);
    ThinLine({outer.left, b}, {outer.left, outer.top}, ink);
    return;
  }
  const Fill brush = SolidFill(ink);
  if (IsEmpty(inner)) {
    FillBox(outer, brush);
    return;
  }
  FillBox({outer.left, outer.top, outer.right, inner.top}, brush);
  FillBox({outer.left, inner.bottom, outer.right, outer.bottom}, brush);
  FillBox({outer.left, inner.top, inner.left, inner.bottom}, brush);
  FillBox({inner.right, inner.top, outer.right, inner.bottom}, brush);
}

void PainterEngine::FillRect(const Rect& rect, const Brush& brush) {
  if (!Ready()) return;
  PaintGlyphLine();
  UseMix(Mix::Copy);
  FillBox(Bounded(rect), MakeFill(brush, Mix::Copy));
}

void PainterEngine::Ellipse(const Rect& box) {
  if (!Ready() || rop_ == Rop2::Nop) return;
  PaintGlyphLine();
  const Rect b = Normalised(box);
  if (IsEmpty(b)) return;
  UseMix(Mix::Rop);
  if (surface_ == PaintSurface::Raster) {
    RasterEllipse(b);
  } else {
    VectorEllipse(b);
  }
}

// Row by row, so that each pixel is painted once and the shape is symmetric. The outline
// is the band of the pen's width centred on the ellipse through the centres of the box's
// outermost pixels; the brush fills inside it. A dotted outline is drawn solid.
void PainterEngine::RasterEllipse(const Rect& box) {
  const Fill inside = MakeFill(brush_, Mix::Rop);
  if (pen_.style == PenStyle::Null) {
    // Without a pen the inside is one pixel smaller on the right and at the bottom, as for
    // Rectangle.
    const Rect smaller{box.left, box.top, box.right - 1, box.bottom - 1};
    for (int y = smaller.top; y < smaller.bottom; ++y) {
      const auto row = EllipseRow(smaller, 0.5, y);
      if (row) FillBox({row->first, y, row->second + 1, y + 1}, inside);
    }
    return;
  }
  const std::optional<QColor> ink = Ink(pen_.colour, Mix::Rop);
  const Fill frame = SolidFill(ink);
  const int width = std::max(1, pen_.width);
  const double outerGrow = width / 2.0;
  const double innerGrow = outerGrow - width;
  const int top = std::max(0, box.top - width);
  const int bottom = std::min(Extent().height(), box.bottom + width);
  for (int y = top; y < bottom; ++y) {
    const auto outer = EllipseRow(box, outerGrow, y);
    if (!outer) continue;
    const auto inner = EllipseRow(box, innerGrow, y);
    if (!inner) {
      FillBox({outer->first, y, outer->second + 1, y + 1}, frame);
      continue;
    }
    FillBox({outer->first, y, inner->first, y + 1}, frame);
    FillBox({inner->first, y, inner->second + 1, y + 1}, inside);
    FillBox({inner->second + 1, y, outer->second + 1, y + 1}, frame);
  }
}

// The pixels of row y whose centres lie inside the ellipse through the centres of the box's
// outermost pixels, widened by `grow` on every side; none when there are none.
std::optional<std::pair<int, int>> PainterEngine::EllipseRow(const Rect& box, double grow,
                                                             int y) const {
  const double cx = (double(box.left) + box.right - 1) / 2;
  const double cy = (double(box.top) + box.bottom - 1) / 2;
  const double rx = (double(box.right) - box.left - 1) / 2 + grow;
  const double ry = (double(box.bottom) - box.top - 1) / 2 + grow;
  if (rx <= 0 || ry <= 0) return std::nullopt;
  const double dy = (y - cy) / ry;
  if (dy * dy > 1) return std::nullopt;
  const double half = rx * std::sqrt(1 - dy * dy);
  // Centres on the edge count as inside; the clamp keeps huge boxes in int range.
  const double limit = Extent().width();
  const double first = std::clamp(std::ceil(cx - half - 1e-9), -1.0, limit);
  const double last = std::clamp(std::floor(cx + half + 1e-9), -1.0, limit);
  if (first > last) return std::nullopt;
  return std::make_pair(int(first), int(last));
}

// The inside is sampled at the pixel centres of the ellipse through the outermost pixels'
// centres; the pen strokes that ellipse.
void PainterEngine::VectorEllipse(const Rect& box) {
  const double width = box.right - box.left - 1;
  const double height = box.bottom - box.top - 1;
  const Fill inside = MakeFill(brush_, Mix::Rop);
  QPainterPath path;
  if (pen_.style == PenStyle::Null) {
    path.addEllipse(QRectF(box.left, box.top, width, height));
    FillShape(path, inside);
    return;
  }
  path.addEllipse(QRectF(box.left + 0.5, box.top + 0.5, width, height));
  FillShape(path, inside);
  const std::optional<QColor> ink = Ink(pen_.colour, Mix::Rop);
  if (ink) painter_.strokePath(path, StrokePen(*ink));
}

void PainterEngine::PolyPolygon(std::span<const Point> points, std::span<const int> counts) {
  if (!Ready() || rop_ == Rop2::Nop) return;
  PaintGlyphLine();
  std::vector<std::span<const Point>> polygons;
  std::size_t at = 0;
  for (const int count : counts) {
    if (count < 0 || std::size_t(count) > points.size() - at) break;
    if (count >= 2) polygons.push_back(points.subspan(at, std::size_t(count)));
    at += std::size_t(count);
  }
  if (polygons.empty()) return;
  UseMix(Mix::Rop);
  // Vertices name pixels: the inside is sampled with them as corners, the outline runs
  // through their centres.
  QPainterPath corners;
  corners.setFillRule(Qt::OddEvenFill);
  for (const std::span<const Point> polygon : polygons) {
    QPolygonF shape;
    for (const Point& p : polygon) shape << QPointF(p.x, p.y);
    corners.addPolygon(shape);
    corners.closeSubpath();
  }
  const Fill inside = MakeFill(brush_, Mix::Rop);
  FillShape(corners, inside);
  if (pen_.style == PenStyle::Null) return;
  const std::optional<QColor> ink = Ink(pen_.colour, Mix::Rop);
  if (!ink) return;
  if (surface_ == PaintSurface::Raster && ThinPen()) {
    // The edges as lines, each leaving out its last pixel: every outline pixel once.
    for (const std::span<const Point> polygon : polygons) {
      for (std::size_t i = 0; i < polygon.size(); ++i) {
        ThinLine(polygon[i], polygon[(i + 1) % polygon.size()], *ink);
      }
    }
    return;
  }
  painter_.strokePath(corners.translated(0.5, 0.5), StrokePen(*ink));
}

GlyphMode PainterEngine::Glyphs() const {
  if (surface_ == PaintSurface::Vector) return GlyphMode::Vector;
  return smoothText_ ? GlyphMode::Smooth : GlyphMode::Exact;
}

// Text goes to the font painter; the font stays the caller's.
void PainterEngine::TextOut(Point at, std::string_view big5Text) {
  UnicodeTextOut(at, Big5ToUtf32(big5Text));
}

// A vector surface writes a text object for each glyph run. Exact glyphs are the same
// whether they are painted one call at a time or many at once: each is placed on its own
// whole pixels, and a pixel is inked where any glyph covers its centre. Smooth glyphs are
// not gathered: where two glyphs shade one pixel, its shade would depend on how they were
// painted.
bool PainterEngine::Gathers(GlyphMode mode) const {
  return surface_ == PaintSurface::Vector || (gatherRasterText_ && mode == GlyphMode::Exact);
}

// Characters that continue a line wait to be painted with it where the surface gathers them.
void PainterEngine::UnicodeTextOut(Point at, std::u32string_view text) {
  if (!Ready()) return;
  const Font& font = font_ != nullptr ? *font_ : Font::StockFixed();
  const QColor colour = ToQColor(textColour_);
  const GlyphMode mode = Glyphs();
  if (Gathers(mode) && glyphLine_.Add(at, font.SharedEngine(), colour, mode, text)) return;
  PaintGlyphLine();
  if (Gathers(mode) && glyphLine_.Add(at, font.SharedEngine(), colour, mode, text)) return;
  PaintText(painter_, mode, at, font.Engine(), colour, text);
}

Size PainterEngine::GetTextExtent(std::string_view big5Text) const {
  return (font_ != nullptr ? *font_ : Font::StockFixed()).TextExtent(big5Text);
}

void PainterEngine::NumberedSymbolOut(Point at, const NumberedSymbol& symbol) {
  if (!Ready()) return;
  PaintGlyphLine();
  const Font& font = font_ != nullptr ? *font_ : Font::StockFixed();
  PaintSymbol(painter_, Glyphs(), at, font.Engine(), ToQColor(textColour_), symbol);
}

// Windows copies bitmaps without the raster operation. A bitmap that would end beyond the
// coordinate range lies beyond every device.
void PainterEngine::DrawBitmap(Point at, const Bitmap& bitmap) {
  const std::int64_t right = std::int64_t{at.x} + bitmap.width;
  const std::int64_t bottom = std::int64_t{at.y} + bitmap.height;
  if (right > kFar || bottom > kFar) return;
  StretchBitmap({at.x, at.y, int(right), int(bottom)}, bitmap);
}

void PainterEngine::StretchBitmap(const Rect& dest, const Bitmap& bitmap) {
  if (!Ready() || IsEmpty(dest)) return;
  PaintGlyphLine();
  const BitmapReader reader(bitmap);
  if (!reader.Valid()) return;
  UseMix(Mix::Copy);
  if (surface_ == PaintSurface::Raster) {
    RasterBitmap(dest, reader);
  } else {
    VectorBitmap(dest, reader);
  }
}

// Only the pixels that can show are sampled: a huge stretch costs no more than the device.
void PainterEngine::RasterBitmap(const Rect& dest, const BitmapReader& reader) {
  const Rect part = Intersection(Shown(), dest);
  if (IsEmpty(part)) return;
  const QImage pixels = reader.Stretched(dest, ToQRect(part));
  if (!pixels.isNull()) painter_.drawImage(QPoint(part.left, part.top), pixels);
}

// The whole bitmap as one image over the rectangle, at its own size: the PDF stretches it.
// Qt's PDF writer would store a colour image as JPEG; the lossless hint keeps every pixel's
// colour exact. A black and white bitmap is stored as one bit a pixel.
void PainterEngine::VectorBitmap(const Rect& dest, const BitmapReader& reader) {
  const QImage pixels = reader.Whole();
  if (pixels.isNull()) return;
  const QPainter::RenderHints hints = painter_.renderHints();
  painter_.setRenderHint(QPainter::LosslessImageRendering, true);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRectF box(dest.left, dest.top, double(dest.right) - dest.left,
                   double(dest.bottom) - dest.top);
  painter_.drawImage(box, pixels);
  painter_.setRenderHint(QPainter::LosslessImageRendering,
                         hints.testFlag(QPainter::LosslessImageRendering));
  painter_.setRenderHint(QPainter::SmoothPixmapTransform,
                         hints.testFlag(QPainter::SmoothPixmapTransform));
}

}  // namespace platform

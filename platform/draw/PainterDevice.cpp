// The painter device: hands every drawing call to its painter engine.
#include "platform/draw/PainterDevice.h"

#include "platform/draw/PainterEngine.h"

namespace platform {

PainterDevice::PainterDevice(PaintSurface surface)
    : engine_(std::make_unique<PainterEngine>(surface)) {}

PainterDevice::~PainterDevice() = default;

void PainterDevice::SetPen(const Pen& pen) { engine_->SetPen(pen); }
void PainterDevice::SetBrush(const Brush& brush) { engine_->SetBrush(brush); }
void PainterDevice::SetRop2(Rop2 rop) { engine_->SetRop2(rop); }
void PainterDevice::SetClipRect(const Rect& rect) { engine_->SetClipRect(rect); }
void PainterDevice::ClearClip() { engine_->ClearClip(); }

void PainterDevice::Line(Point from, Point to) { engine_->Line(from, to); }
void PainterDevice::Rectangle(const Rect& rect) { engine_->Rectangle(rect); }
void PainterDevice::FillRect(const Rect& rect, const Brush& brush) {
  engine_->FillRect(rect, brush);
}
void PainterDevice::Ellipse(const Rect& box) { engine_->Ellipse(box); }
void PainterDevice::PolyPolygon(std::span<const Point> points, std::span<const int> counts) {
  engine_->PolyPolygon(points, counts);
}

// Text and bitmap output come with the fonts and the raster images; until then these
// stubs draw nothing and measure every text as empty.
void PainterDevice::SetTextColor(Colour) {}
void PainterDevice::TextOut(Point, std::string_view) {}
Size PainterDevice::GetTextExtent(std::string_view) { return {}; }
void PainterDevice::DrawBitmap(Point, const Bitmap&) {}

}  // namespace platform

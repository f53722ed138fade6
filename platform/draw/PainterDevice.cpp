// The painter device: hands every drawing call to its painter engine.
#include "platform/draw/PainterDevice.h"

#include "platform/draw/PainterEngine_p.h"

namespace platform {

PainterDevice::PainterDevice(PaintSurface surface)
    : engine_(std::make_unique<PainterEngine>(surface)) {}

PainterDevice::~PainterDevice() = default;

void PainterDevice::PaintPendingText() const { engine_->Flush(); }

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

void PainterDevice::SelectFont(const Font* font) { engine_->SelectFont(font); }
void PainterDevice::SetTextColor(Colour colour) { engine_->SetTextColor(colour); }
void PainterDevice::SetSmoothText(bool on) { engine_->SetSmoothText(on); }
void PainterDevice::TextOut(Point at, std::string_view big5Text) {
  engine_->TextOut(at, big5Text);
}
Size PainterDevice::GetTextExtent(std::string_view big5Text) {
  return engine_->GetTextExtent(big5Text);
}
void PainterDevice::NumberedSymbolOut(Point at, const NumberedSymbol& symbol) {
  engine_->NumberedSymbolOut(at, symbol);
}
void PainterDevice::UnicodeTextOut(Point at, std::u32string_view text) {
  engine_->UnicodeTextOut(at, text);
}

void PainterDevice::DrawBitmap(Point at, const Bitmap& bitmap) {
  engine_->DrawBitmap(at, bitmap);
}
void PainterDevice::StretchBitmap(const Rect& dest, const Bitmap& bitmap) {
  engine_->StretchBitmap(dest, bitmap);
}

}  // namespace platform

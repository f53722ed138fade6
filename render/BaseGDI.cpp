// The device layer of the drawing interface: cached device state and device primitives.
#include "render/BaseGDI.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <span>
#include <string_view>
#include <utility>

#include "base/Geometry.h"
#include "input/FootnoteCode.h"
#include "input/InputAidSettings.h"
#include "render/BaseImage.h"
#include "render/Big5Kana.h"
#include "render/FontData.h"
#include "render/FontFootnoteSymbol.h"
#include "render/FontTables.h"
#include "render/ImageBitmap.h"
#include "render/LineDrawing.h"

namespace {

constexpr int kPatternCount = 16;

// The fifteen hatches of fill patterns 1-15, one byte a row from the bottom row upward,
// bit 7 the leftmost pixel; a set bit takes the drawing colour.
constexpr std::uint8_t kPatterns[kPatternCount - 1][8] = {
    {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},
    {0xC0, 0xC0, 0x00, 0x00, 0x0C, 0x0C, 0x00, 0x00},
    {0x40, 0xE0, 0xE0, 0x40, 0x04, 0x0E, 0x0E, 0x04},
    {0x22, 0x70, 0xFA, 0x70, 0x22, 0x07, 0xAF, 0x07},
    {0x77, 0xF8, 0xF8, 0xF8, 0x77, 0x8F, 0x8F, 0x8F},
    {0xDF, 0x8F, 0xDF, 0xFF, 0xFD, 0xF8, 0xFD, 0xFF},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF},
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xFF},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
    {0x77, 0xE2, 0xC1, 0xA3, 0x77, 0x3A, 0x1C, 0x2E},
    {0x3E, 0x41, 0x80, 0x80, 0xE3, 0x14, 0x08, 0x08},
};

platform::PenStyle ToPenStyle(int style) {
  switch (style) {
    case BaseGDI::kDashedPen:
      return platform::PenStyle::Dash;
    case BaseGDI::kDottedPen: return platform::PenStyle::Dot;
    case BaseGDI::kNullPen: return platform::PenStyle::Null;
    default: return platform::PenStyle::Solid;
  }
}

// The devices ignore the high byte; unset colours are sent as white.
platform::Colour DeviceColour(BaseGDI::Colour colour) { return colour & 0xFFFFFF; }

// The last pixel of a run of `extent` pixels from `start` (at least the first one).
int RunEnd(int start, int extent) { return start + std::max(extent, 1) - 1; }

// A slant from this many degrees on makes an italic font, which leans by this much.
constexpr int kItalicSlant = 15;

// The platform font of a slot's format: the cell height, half the cell width for a Chinese
// face (its average width) or the width scaled by the face's ratio, the rotation as a
// counterclockwise escapement in tenths of a degree.
platform::FontSpec DeviceFontSpec(const FontTable& table, int index, const FontAttr& attr,
                                  bool italic) {
  const FontEntry& entry = table.Entry(index);
  const bool halfWidth = attr.IsHalfWidth();
  platform::FontSpec spec;
  spec.height = attr[FontAttr::kHeight];
  spec.width = halfWidth ? attr[FontAttr::kWidth] * table.Ratio(index) / 128
                         : attr[FontAttr::kWidth] / 2;
  spec.escapement = 3600 - attr.Rotation() * 10;
  spec.weight = attr.IsBold() ? 700 : 400;
  spec.italic = italic;
  spec.charSet = entry.charSet;
  spec.pitchAndFamily = entry.PitchAndFamily();
  spec.face = entry.faceName;
  return spec;
}

}  // namespace

BaseGDI::BaseGDI(platform::DrawDevice* dc, int x, int y) : originX(x), originY(y) {
  footnoteFixedFont = GetFootnoteFixFont();
  footnoteFontIndex = GetFootnoteFontIndex();
  AttachDC(dc);
}

BaseGDI::~BaseGDI() { ReleaseDC(); }

void BaseGDI::SetFont(const FontAttr& attr, int fontIndex) { CreateFont(attr, fontIndex, true); }

FontData* BaseGDI::SetFontData(FontData* data) {
  FontData* previous = fontData;
  fontData = data;
  return previous;
}

// Footnote symbols stored in the text's convention are drawn in the convention of the
// display code set; codes of any other kind stay as they are.
int BaseGDI::MapCharCode(int code) {
  if (code <= 0x7FFF || conversionMode == 0) return code;
  std::uint32_t converted = static_cast<std::uint32_t>(code);
  ConvertFootnoteCode(conversionSource, DisplayTypeToFootnoteType(conversionMode), converted);
  return static_cast<int>(converted);
}

void BaseGDI::CharOut(int x, int y, int code) {
  if (FontDataChar(x, y, code)) return;
  const int slot = code >= 256 ? 0 : 1;
  if (hdc == nullptr || !fonts[slot]) return;
  if (selectedSlot != slot) {
    hdc->SelectFont(fonts[slot].get());
    selectedSlot = slot;
  }
  const platform::Point at = Device(x + textOffsetX[slot], y + textOffsetY[slot]);
  if (slot == 0 && (DrawKana(at, code) || DrawFootnoteSymbol(at, code))) return;
  // Big5: the high byte first.
  const char bytes[2] = {static_cast<char>(code >> 8 & 0xFF), static_cast<char>(code & 0xFF)};
  hdc->TextOut(at, slot == 0 ? std::string_view(bytes, 2) : std::string_view(bytes + 1, 1));
}

// A numbered symbol stored as a user-defined code that the font has no glyph for is drawn
// from its number, so that it never shows as a missing-glyph box.
bool BaseGDI::DrawFootnoteSymbol(platform::Point at, int code) {
  if (fonts[0]->HasGlyph(static_cast<std::uint16_t>(code))) return false;
  platform::NumberedSymbol symbol;
  const int shown = DisplayTypeToFootnoteType(conversionMode);
  if (!FootnoteSymbolOf(shown, code, symbol) &&
      !FootnoteSymbolOf(conversionSource, code, symbol)) {
    return false;
  }
  hdc->NumberedSymbolOut(at, symbol);
  return true;
}

// The faces draw the kana's private-use points blank: the kana go as Unicode instead.
bool BaseGDI::DrawKana(platform::Point at, int code) {
  const char32_t kana = Big5Kana(code);
  if (kana == 0) return false;
  hdc->UnicodeTextOut(at, std::u32string_view(&kana, 1));
  return true;
}

void BaseGDI::AttachDC(platform::DrawDevice* dc) {
  AttachHDC(dc);
  dcObject = dc;
}

void BaseGDI::AttachHDC(platform::DrawDevice* device) {
  ReleaseDC();
  hdc = device;
  InitDC();
}

void BaseGDI::ReleaseDC() {
  if (hdc != nullptr) {
    // The devices keep no saved states: the state a device starts with is put back. The
    // device must not keep a font of ours, which goes with this object.
    hdc->SelectFont(nullptr);
    hdc->SetPen(platform::Pen{});
    hdc->SetBrush(platform::Brush{});
    hdc->SetRop2(platform::Rop2::CopyPen);
    hdc->ClearClip();
  }
  hdc = nullptr;
  dcObject = nullptr;
  clip.reset();
  FreePolygons();
}

void BaseGDI::InitDC() {
  if (hdc == nullptr) return;
  hdc->SetRop2(platform::Rop2::CopyPen);
  rop = kCopyPen;
  if (clip) {
    hdc->SetClipRect(*clip);
  } else {
    hdc->ClearClip();
  }
  devicePen = platform::Pen{};
  colour = kNoColour;
  backgroundColour = kNoColour;
  selectedSlot = -1;
  ForgetCurrentFonts();
}

void BaseGDI::SetOrigin(int x, int y) {
  originX = x;
  originY = y;
}

void BaseGDI::GetOrigin(int& x, int& y) const {
  x = originX;
  y = originY;
}

void BaseGDI::SetColor(Colour value) {
  if (value == colour) return;
  colour = value;
  RebuildPen();
  RebuildBrush();
  if (hdc != nullptr) hdc->SetTextColor(DeviceColour(colour));
}

void BaseGDI::SetBkColor(Colour value) {
  // The device draws no text backgrounds; the brush keeps the background it was made with.
  backgroundColour = value;
}

void BaseGDI::SetPattern(int value) {
  if (value < 0 || value >= kPatternCount) value = 0;
  if (value == pattern) return;
  pattern = value;
  RebuildBrush();
}

void BaseGDI::SetPenStyle(int style) {
  if (style == penStyle) return;
  penStyle = style;
  RebuildPen();
}

void BaseGDI::SetPenWidth(int width) {
  if (width == penWidth) return;
  penWidth = width;
  RebuildPen();
}

void BaseGDI::SetROP2(int code) {
  if (code == rop || !platform::IsValidRop2(code)) return;
  rop = code;
  if (hdc != nullptr) hdc->SetRop2(static_cast<platform::Rop2>(code));
}

void BaseGDI::RebuildPen() {
  SelectPen({ToPenStyle(penStyle), penWidth, DeviceColour(colour)});
}

void BaseGDI::SelectPen(const platform::Pen& pen) {
  if (hdc == nullptr) return;
  hdc->SetPen(pen);
  devicePen = pen;
}

void BaseGDI::RebuildBrush() {
  if (hdc == nullptr) return;
  platform::Brush brush{platform::BrushStyle::Solid, DeviceColour(colour),
                        DeviceColour(backgroundColour), {}};
  if (pattern != 0) {
    brush.style = platform::BrushStyle::Pattern;
    // The table lists the rows bottom up; the device takes them top down.
    const std::uint8_t* rows = kPatterns[pattern - 1];
    std::reverse_copy(rows, rows + 8, brush.pattern.begin());
  }
  hdc->SetBrush(brush);
}

void BaseGDI::SelectFixedFont() {
  if (hdc != nullptr) hdc->SelectFont(nullptr);
  selectedSlot = -1;
}

// The devices have one stock font, the fixed one.
void BaseGDI::SelectSystemFont() { SelectFixedFont(); }

void BaseGDI::SetCodeConversion(int source, int mode) {
  conversionSource = source;
  conversionMode = mode;
}

void BaseGDI::GetCodeConversion(int& source, int& mode) const {
  source = conversionSource;
  mode = conversionMode;
}

void BaseGDI::SetFootnoteFont(bool fixed, int index) {
  footnoteFixedFont = fixed;
  footnoteFontIndex = index;
}

void BaseGDI::GetFootnoteFont(bool& fixed, int& index) const {
  fixed = footnoteFixedFont;
  index = footnoteFontIndex;
}

void BaseGDI::Line(int x1, int y1, int x2, int y2) {
  if (hdc == nullptr) return;
  // The device leaves out a line's last pixel; straight lines keep it.
  if (x1 == x2) {
    y2 += y2 > y1 ? 1 : -1;
  } else if (y1 == y2) {
    x2 += x2 > x1 ? 1 : -1;
  }
  hdc->Line(Device(x1, y1), Device(x2, y2));
}

void BaseGDI::FrameRect(int x1, int y1, int x2, int y2) {
  if (hdc == nullptr) return;
  const platform::Point corners[] = {Device(x1, y1), Device(x2, y1), Device(x2, y2),
                                     Device(x1, y2), Device(x1, y1)};
  for (int i = 0; i < 4; ++i) hdc->Line(corners[i], corners[i + 1]);
}

void BaseGDI::FillRectangle(int x1, int y1, int x2, int y2) {
  if (hdc == nullptr) return;
  platform::Point low = Device(std::min(x1, x2), std::min(y1, y2));
  platform::Point high = Device(std::max(x1, x2), std::max(y1, y2));
  platform::Pen pen = devicePen;
  hdc->SetPen({platform::PenStyle::Null, 1, 0});
  // Without a pen the device fills up to two short of the far corner.
  hdc->Rectangle({low.x, low.y, high.x + 2, high.y + 2});
  hdc->SetPen(pen);
}

void BaseGDI::Ellipse(int cx, int cy, int rx, int ry) {
  if (hdc == nullptr) return;
  if (rx == 0) {
    Line(cx, cy - ry, cx, cy + ry);
  } else if (ry == 0) {
    Line(cx - rx, cy, cx + rx, cy);
  } else {
    platform::Point low = Device(cx - rx, cy - ry);
    platform::Point high = Device(cx + rx + 1, cy + ry + 1);
    hdc->Ellipse({low.x, low.y, high.x, high.y});
  }
}

void BaseGDI::Dot(int x, int y, int w, int h) {
  if (hdc == nullptr) return;
  int left = x - w / 2;
  int top = y - h / 2;
  if (w == 0) {
    Line(x, top, x, RunEnd(top, h));
  } else if (h == 0) {
    Line(left, y, RunEnd(left, w), y);
  } else {
    platform::Point low = Device(left, top);
    hdc->Ellipse({low.x, low.y, low.x + w, low.y + h});
  }
}

void BaseGDI::HermiteCurve(int x1, int y1, int x2, int y2, int t1x, int t1y, int t2x, int t2y) {
  int* xs;
  int* ys;
  int count = CubicPoints(x1, y1, x2, y2, t1x, t1y, t2x, t2y, xs, ys);
  for (int i = 1; i < count; ++i) Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
}

void BaseGDI::BezierCurve(int x1, int y1, int x2, int y2, int c1x, int c1y, int c2x, int c2y) {
  HermiteCurve(x1, y1, x2, y2, 3 * (c1x - x1), 3 * (c1y - y1), 3 * (x2 - c2x), 3 * (y2 - c2y));
}

void BaseGDI::QuadCurve(int x1, int y1, int x2, int y2, int cx, int cy) {
  BezierCurve(x1, y1, x2, y2, cx, cy, cx, cy);
}

void BaseGDI::ArcPolyline(int cx, int cy, int rx, int ry, int start, int end, int rotation,
                          int step) {
  int* xs;
  int* ys;
  int count = ArcPoints(cx, cy, rx, ry, start, end, rotation, step, xs, ys);
  int last = 0;
  for (int i = 1; i < count; ++i) {
    if (xs[i] == xs[last] && ys[i] == ys[last]) continue;
    Line(xs[last], ys[last], xs[i], ys[i]);
    last = i;
  }
}

void BaseGDI::TextOut(int x, int y, std::string_view text) {
  if (hdc == nullptr || text.empty()) return;
  hdc->TextOut(Device(x, y), text);
}

void BaseGDI::GetTextExtent(std::string_view text, int& width, int& height) {
  width = 0;
  height = 0;
  platform::DrawDevice* device = dcObject != nullptr ? dcObject : hdc;
  if (device == nullptr || text.empty()) return;
  platform::Size size = device->GetTextExtent(text);
  width = size.width;
  height = size.height;
}

// The device reads packed pixels: a planar image is sent as a packed copy, so that the
// caller's raster keeps its type.
void BaseGDI::DrawDIB(int x, int y, BaseImage* image) { SendImage(x, y, nullptr, image); }

void BaseGDI::StretchDIB(int x1, int y1, int x2, int y2, BaseImage* image) {
  const platform::Rect dest{x1, y1, x2, y2};
  SendImage(x1, y1, &dest, image);
}

// All rows in one call: they stay in their own buffers and are not copied.
void BaseGDI::SendImage(int x, int y, const platform::Rect* dest, BaseImage* image) {
  if (hdc == nullptr || image == nullptr) return;
  const ImageBitmap view(*image);
  const platform::Bitmap* bitmap = view.Get();
  if (bitmap == nullptr) return;
  if (dest == nullptr) {
    hdc->DrawBitmap(Device(x, y), *bitmap);
    return;
  }
  const platform::Point a = Device(dest->left, dest->top);
  const platform::Point b = Device(dest->right, dest->bottom);
  hdc->StretchBitmap({a.x, a.y, b.x, b.y}, *bitmap);
}

void BaseGDI::SetClipRect(int x1, int y1, int x2, int y2) {
  platform::Point low = Device(x1, y1);
  platform::Point high = Device(x2 + 1, y2 + 1);
  clip = platform::Rect{low.x, low.y, high.x, high.y};
  if (hdc != nullptr) hdc->SetClipRect(*clip);
}

void BaseGDI::ClearClip() {
  clip.reset();
  if (hdc != nullptr) hdc->ClearClip();
}

void BaseGDI::BeginPolygon() {
  if (!polygonPoints || !polygonSizes) {
    polygonPoints.reset(new (std::nothrow) platform::Point[kMaxPolygonPoints]);
    polygonSizes.reset(new (std::nothrow) int[kMaxPolygons]);
    if (!polygonPoints || !polygonSizes) FreePolygons();
  }
  pointCount = 0;
  polygonCount = 0;
  polygonStart = 0;
}

void BaseGDI::AppendPoint(platform::Point point) {
  if (pointCount < kMaxPolygonPoints) polygonPoints[pointCount++] = point;
}

void BaseGDI::AddPolygonPoint(int x, int y) {
  if (!polygonPoints) return;
  platform::Point point = Device(x, y);
  if (OpenPolygonSize() > 0 && polygonPoints[pointCount - 1] == point) return;
  AppendPoint(point);
}

void BaseGDI::ClosePolygon() {
  if (!polygonPoints) return;
  int size = OpenPolygonSize();
  if (size <= 0) return;
  platform::Point first = polygonPoints[polygonStart];
  if (size == 1 || polygonPoints[pointCount - 1] != first) AppendPoint(first);
  size = OpenPolygonSize();
  if (polygonCount < kMaxPolygons && size > 1) polygonSizes[polygonCount++] = size;
  polygonStart = pointCount;
}

void BaseGDI::FillPolygons() {
  if (!polygonPoints) return;
  ClosePolygon();
  if (hdc == nullptr || polygonCount == 0) return;
  hdc->PolyPolygon(std::span<const platform::Point>(polygonPoints.get(), pointCount),
                   std::span<const int>(polygonSizes.get(), polygonCount));
}

void BaseGDI::FreePolygons() {
  polygonPoints.reset();
  polygonSizes.reset();
  pointCount = 0;
  polygonCount = 0;
  polygonStart = 0;
}

void BaseGDI::StoreCurrentFont(const FontAttr& attr, int fontIndex) {
  const int slot = attr.IsHalfWidth() ? 1 : 0;
  currentFont[slot] = attr;
  currentFontIndex[slot] = fontIndex;
}

void BaseGDI::GetCurrentFont(int slot, FontAttr& attr, int& fontIndex) const {
  slot = slot == 0 ? 0 : 1;
  attr = currentFont[slot];
  fontIndex = currentFontIndex[slot];
}

void BaseGDI::ForgetCurrentFonts() {
  for (int slot = 0; slot < 2; ++slot) {
    std::fill(std::begin(currentFont[slot].values), std::end(currentFont[slot].values),
              kNoFontIndex);
    currentFontIndex[slot] = kNoFontIndex;
  }
}

bool BaseGDI::FontDataChar(int x, int y, int code) {
  return fontData != nullptr && fontData->DrawChar(x, y, code);
}

void BaseGDI::CreateFont(const FontAttr& attr, int fontIndex, bool withOffsets) {
  const int slot = attr.IsHalfWidth() ? 1 : 0;
  StoreCurrentFont(attr, fontIndex);
  const FontTables& tables = GetFontTables();
  const FontTable& table = slot == 0 ? tables.chinese : tables.allFonts;
  // An index from a file or the clipboard is never trusted to lie in the table.
  const int index = slot == 0 ? ClampChineseFontIndex(fontIndex) : ClampFontIndex(fontIndex);
  if (!table.IsValid(index)) return;

  const int width = attr[FontAttr::kWidth];
  const int height = attr[FontAttr::kHeight];
  const bool italic =
      attr.Slant() >= kItalicSlant && !(attr[FontAttr::kStyle] & FontAttr::kLeanOtherWay);
  const int rotation = attr.Rotation();
  std::unique_ptr<platform::Font> made;
  if (width >= 4 && height >= 4) {
    made = std::make_unique<platform::Font>(DeviceFontSpec(table, index, attr, italic));
    if (fontData != nullptr) {
      const platform::FontSpec& spec = made->Spec();
      fontData->SelectFont(slot, index, {spec.face, spec.height, spec.width, spec.escapement,
                                         spec.weight, spec.italic});
    }
  }
  if (hdc != nullptr) hdc->SelectFont(made.get());
  selectedSlot = made ? slot : -1;
  fonts[slot] = std::move(made);

  textOffsetX[slot] = 0;
  textOffsetY[slot] = 0;
  if (withOffsets && rotation != 0) {
    const int slantWidth =
        italic ? static_cast<int>(height * SinDeg(kItalicSlant) / CosDeg(kItalicSlant)) : 0;
    RotatedBoxExtent(width + slantWidth, height, rotation, textOffsetX[slot], textOffsetY[slot]);
  }
}

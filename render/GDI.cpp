// The drawing interface in document units: translation, culling, fills, paths, clipping,
// styled lines, curves and arcs, images, and the abort check.
#include "render/GDI.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#include "base/Error.h"
#include "base/Geometry.h"
#include "input/FootnoteCode.h"
#include "platform/StateReset.h"
#include "render/BaseImage.h"
#include "render/Bounds.h"
#include "render/DashPattern.h"
#include "render/FontWidths.h"
#include "render/ImageData.h"
#include "render/ImagePalette.h"
#include "render/LineDrawing.h"
#include "render/Site.h"

namespace {

constexpr int kStartArrow = 0x80;
constexpr int kEndArrow = 0x40;
constexpr int kArrows = kStartArrow | kEndArrow;
constexpr int kDashBits = 0x3F;
constexpr int kDoubleStyle = 1;
constexpr int kLastDotStyle = 3;
constexpr int kMaxDashElements = 10;

GDI::PumpHook gPumpHook = nullptr;

// The centre of a dot that a dotted line began on one piece and ends on the next; shared by
// every GDI, as the phase it belongs to is carried by the caller.
std::int16_t gDotCentreX = 0;
std::int16_t gDotCentreY = 0;

[[maybe_unused]] const bool kGDIResetRegistered =
    platform::RegisterStateReset("pump hook and dot centre", [] {
      gPumpHook = nullptr;
      gDotCentreX = gDotCentreY = 0;
    });

int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

float Difference(int from, int to) { return static_cast<float>(std::int64_t{to} - from); }

// The Hermite tangent 3 x (to - from) of a Bezier control point.
int Tangent(int from, int to) { return Saturate(3 * (std::int64_t{to} - from)); }

// A dash phase that runs on through the pieces of one call, read from and written back to
// the caller's optional index and rest.
class Phase {
 public:
  Phase(int* index, int* rest)
      : index(index), rest(rest), i(index ? *index : 0), used(rest ? *rest : 0) {}
  ~Phase() {
    if (index) *index = i;
    if (rest) *rest = used;
  }
  Phase(const Phase&) = delete;
  Phase& operator=(const Phase&) = delete;

  int* Index() { return &i; }
  int* Rest() { return &used; }

 private:
  int* index;
  int* rest;
  int i;
  int used;
};

// The point `distance` along the piece of `length` from (x1, y1) to (x2, y2).
void PointOnPiece(int x1, int y1, int x2, int y2, float length, float distance, int& x, int& y) {
  if (distance >= length) {
    x = x2;
    y = y2;
    return;
  }
  x = x1 + static_cast<int>(Difference(x1, x2) * distance / length);
  y = y1 + static_cast<int>(Difference(y1, y2) * distance / length);
}

}  // namespace

GDI::GDI(platform::DrawDevice* dc, int originX, int originY, float scaleX, float scaleY,
         int left, int top, int right, int bottom)
    : BaseGDI(nullptr, 0, 0), CmDotTranslator(originX, originY, scaleX, scaleY) {
  SetPageWindow(left, top, right, bottom);
  SetDC(dc);
}

GDI::~GDI() = default;

// A font is made only when one of the nine values (their low 16 bits) or the index
// changes. The logical offsets of a turned cell serve, so the device font takes none.
void GDI::SetFont(const FontAttr& attr, int fontIndex) {
  if (CheckAbort()) return;
  const int slot = attr.IsHalfWidth() ? 1 : 0;
  FontAttr current;
  int currentIndex = 0;
  GetCurrentFont(slot, current, currentIndex);
  if (currentIndex == fontIndex && attr.SameLowWords(current)) return;

  GetCharCellSize(attr, cellWidth[slot], cellHeight[slot]);
  RotatedBoxExtent(attr[FontAttr::kWidth], attr[FontAttr::kHeight], attr.Rotation(),
                   rotationOffsetX[slot], rotationOffsetY[slot]);
  FontAttr scaled = attr;
  scaled[FontAttr::kWidth] = W(attr[FontAttr::kWidth]);
  scaled[FontAttr::kHeight] = H(attr[FontAttr::kHeight]);
  tinyFont = scaled[FontAttr::kWidth] <= 3 || scaled[FontAttr::kHeight] <= 3;
  if (!tinyFont) CreateFont(scaled, fontIndex, false);
  StoreCurrentFont(attr, fontIndex);
}

void GDI::CharOut(int x, int y, int code) {
  if (CheckAbort() || code == ' ') return;
  const int slot = code >= 256 ? 0 : 1;
  if (OutsidePage(x, y, x + cellWidth[slot], y + cellHeight[slot])) return;
  FontAttr attr;
  int fontIndex = 0;
  GetCurrentFont(slot, attr, fontIndex);
  Colour colour = attr.Colour();
  if (monoText && (colour & 0xFFFFFF) != kWhite) colour = 0;
  SetColor(colour);
  SetPattern(attr[FontAttr::kStyle] & FontAttr::kPatternMask);
  SetRopType(0);
  if (tinyFont) {
    SetPenStyle(kSolidPen);
    SetPenWidth(1);
    Line(X(x), Y(y), X(x), Y(y));
    return;
  }
  if (FontDataChar(X(x), Y(y), code)) return;
  BaseGDI::CharOut(X(x + rotationOffsetX[slot]), Y(y + rotationOffsetY[slot]), code);
}

void GDI::SetDC(platform::DrawDevice* dc) {
  AttachDC(dc);
  screen = dc == nullptr || dc->Caps().raster;
}

void GDI::SetHDC(platform::DrawDevice* device) {
  AttachHDC(device);
  screen = device == nullptr || device->Caps().raster;
}

void GDI::SetRopType(int mode) {
  switch (mode) {
    case 0: SetROP2(static_cast<int>(platform::Rop2::MaskPen)); break;
    case 1: SetROP2(static_cast<int>(platform::Rop2::CopyPen)); break;
    case 2: SetROP2(static_cast<int>(platform::Rop2::MergePen)); break;
    default: SetROP2(static_cast<int>(platform::Rop2::NotXorPen)); break;
  }
}

void GDI::SetPenSize(int width) {
  penDeviceWidth = W(width);
  penDeviceHeight = H(width);
  logicalPenWidth = width;
}

void GDI::SetPageWindow(int left, int top, int right, int bottom) {
  pageLeft = left;
  pageTop = top;
  pageRight = right;
  pageBottom = bottom;
}

GDI::PumpHook GDI::SetPumpHook(PumpHook hook) { return std::exchange(gPumpHook, hook); }

void GDI::Pump() {
  if (gPumpHook != nullptr) gPumpHook();
}

bool GDI::CheckAbort() {
  if (abortFlag == nullptr) return false;
  if (gPumpHook != nullptr) gPumpHook();
  return *abortFlag;
}

bool GDI::OutsidePage(int left, int top, int right, int bottom) const {
  return right < pageLeft || left > pageRight || bottom < pageTop || top > pageBottom;
}

// With the footnote fixed font on, a footnote symbol is drawn in the footnote font, which
// takes the full-width slot (0) for that one character.
void GDI::DrawChar(int x, int y, int code) {
  bool fixedFont = false;
  int footnoteIndex = 0;
  GetFootnoteFont(fixedFont, footnoteIndex);
  FontAttr previous;
  int previousIndex = 0;
  GetCurrentFont(0, previous, previousIndex);
  bool switched = false;
  if (fixedFont && IsFootnoteSymbol(code) && previousIndex != footnoteIndex &&
      previousIndex != kNoFontIndex) {
    FontAttr footnote = previous;
    footnote[FontAttr::kFontIndex] = footnoteIndex;
    SetFont(footnote, footnoteIndex);
    switched = true;
  }
  CharOut(x, y, MapCharCode(code));
  if (switched) SetFont(previous, previousIndex);
}

bool GDI::IsFootnoteSymbol(int code) const {
  int source = 0;
  int mode = 0;
  GetCodeConversion(source, mode);
  std::uint32_t number = static_cast<std::uint32_t>(code);
  return FootnoteCodeToNumber(source, number);
}

// ---- Fills ----

void GDI::FillBox(int x, int y, int width, int height, int pattern, int mode, Colour colour,
                  Colour) {
  if (CheckAbort()) return;
  int left = std::max(x, pageLeft);
  int top = std::max(y, pageTop);
  int right = Saturate(std::min<std::int64_t>(std::int64_t{x} + width, pageRight));
  int bottom = Saturate(std::min<std::int64_t>(std::int64_t{y} + height, pageBottom));
  if (left >= right || top >= bottom) return;
  SetColor(colour);
  SetPattern(pattern);
  SetRopType(mode);
  int deviceX = X(left);
  int deviceY = Y(top);
  int deviceWidth = W(right - left);
  int deviceHeight = H(bottom - top);
  if (deviceWidth < 1 || deviceHeight < 1) return;
  FillRectangle(deviceX, deviceY, deviceX + deviceWidth - 1, deviceY + deviceHeight - 1);
}

void GDI::FillRect(int x1, int y1, int x2, int y2, int pattern, int mode, Colour colour,
                   Colour) {
  if (CheckAbort()) return;
  int left = std::max(x1, pageLeft);
  int top = std::max(y1, pageTop);
  int right = std::min(x2, pageRight);
  int bottom = std::min(y2, pageBottom);
  if (left >= right || top >= bottom) return;
  SetColor(colour);
  SetPattern(pattern);
  SetRopType(mode);
  int deviceLeft = X(left);
  int deviceTop = Y(top);
  int deviceRight = X(right) - 1;
  int deviceBottom = Y(bottom) - 1;
  if (deviceRight < deviceLeft || deviceBottom < deviceTop) return;
  FillRectangle(deviceLeft, deviceTop, deviceRight, deviceBottom);
}

// ---- Paths and clipping ----

void GDI::BeginPath() {
  if (CheckAbort()) return;
  pathMode = true;
  pathLeft = pathTop = 0x7FFF;
  pathRight = pathBottom = -0x7FFF;
  BeginPolygon();
}

void GDI::CloseFigure() {
  if (CheckAbort()) return;
  ClosePolygon();
}

void GDI::FillPath(int pattern, int mode, Colour colour, Colour) {
  // Path mode ends even when the drawing was cancelled, so that later calls draw again.
  bool wasInPath = pathMode;
  pathMode = false;
  if (CheckAbort() || !wasInPath) return;
  // Masking with white changes nothing.
  if (pattern == 0 && mode == 0 && colour == kWhite) return;
  int left = std::max(pathLeft, pageLeft);
  int top = std::max(pathTop, pageTop);
  int right = std::min(pathRight, pageRight);
  int bottom = std::min(pathBottom, pageBottom);
  if (left > right || top > bottom) return;
  SetPattern(pattern);
  SetColor(colour);
  SetRopType(mode);
  FillPolygons();
}

void GDI::WidenPathBox(int x, int y) {
  pathLeft = std::min(pathLeft, x);
  pathTop = std::min(pathTop, y);
  pathRight = std::max(pathRight, x);
  pathBottom = std::max(pathBottom, y);
}

void GDI::AddPathPoints(const int* xs, const int* ys, int count) {
  for (int i = 0; i < count; ++i) {
    WidenPathBox(xs[i], ys[i]);
    AddPolygonPoint(X(xs[i]), Y(ys[i]));
  }
}

void GDI::SetClip(int x1, int y1, int x2, int y2) {
  if (CheckAbort()) return;
  SetClipRect(X(x1), Y(y1), X(x2), Y(y2));
}

void GDI::ResetClip() {
  if (CheckAbort()) return;
  SetClip(pageLeft, pageTop, pageRight, pageBottom);
}

// ---- Images and embedded objects ----

// A box given from its far corner has no device size to scale to and draws nothing.
void GDI::DrawImage(int x, int y, int width, int height, int, int rotation, ImageData* image) {
  if (CheckAbort() || width == 0 || height == 0 || image == nullptr) return;
  int left = std::min(x, x + width);
  int top = std::min(y, y + height);
  if (OutsidePage(left, top, std::max(x, x + width), std::max(y, y + height))) return;
  const int deviceWidth = W(width);
  const int deviceHeight = H(height);
  if (deviceWidth <= 0 || deviceHeight <= 0) return;
  BaseImage* ready = DeviceReadyImage(*image, rotation, deviceWidth, deviceHeight);
  if (ready == nullptr) return;
  DrawDIB(X(x), Y(y), ready);
  // Printers and files draw each page once: only a screen, which repaints, keeps the copy.
  if (!screen) image->SetDeviceImage(nullptr);
}

// The element's copy when it has the device size; otherwise a new one, turned, scaled and
// fitted to the device's palette. An element without a raster has nothing to draw.
BaseImage* GDI::DeviceReadyImage(ImageData& image, int rotation, int deviceWidth,
                                 int deviceHeight) {
  if (BaseImage* kept = image.GetDeviceImage()) {
    int keptWidth = 0;
    int keptHeight = 0;
    kept->GetSize(keptWidth, keptHeight);
    if (keptWidth == deviceWidth && keptHeight == deviceHeight) return kept;
  }
  image.SetDeviceImage(nullptr);
  if (image.GetRows() == nullptr) return nullptr;
  std::unique_ptr<BaseImage> made(new (std::nothrow) BaseImage);
  bool ready = made && made->CopyFrom(image) && made->Rotate(rotation);
  if (ready) {
    int turnedWidth = 0;
    int turnedHeight = 0;
    made->GetSize(turnedWidth, turnedHeight);
    ready = made->Scale(deviceWidth, deviceHeight, 0, 0, turnedWidth - 1, turnedHeight - 1) &&
            FitDevicePalette(*made);
  }
  if (!ready) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  BaseImage* result = made.get();
  image.SetDeviceImage(std::move(made));
  return result;
}

// A screen of few colours gets pixels of its own palette (the first entries of the default
// one); a device of true colours takes every image as it is.
bool GDI::FitDevicePalette(BaseImage& image) const {
  platform::DrawDevice* device = GetHDC();
  const int entries = device != nullptr ? device->Caps().paletteSize : 0;
  if (!screen || entries <= 0 || image.GetType() == IMAGE_1BIT) return true;
  unsigned char palette[256 * 3];
  LoadDefaultPalette(palette);
  if (entries <= 2) return image.Convert(IMAGE_1BIT, CONVERT_NEAREST, entries, palette);
  if (entries <= 16) return image.Convert(IMAGE_4BIT, CONVERT_NEAREST, entries, palette);
  if (image.GetType() != IMAGE_24BIT) return true;
  return image.Convert(IMAGE_8BIT, CONVERT_NEAREST, entries, palette);
}

// The object's site draws it through this GDI; a GDI without a device draws nothing.
void GDI::DrawOleObject(int x1, int y1, int x2, int y2, Site* site) {
  if (site == nullptr || GetHDC() == nullptr) return;
  site->Draw(*this, x1, y1, x2, y2);
}

// ---- Pen pieces ----

void GDI::LineSegment(int x1, int y1, int x2, int y2) {
  int e = X(x1);
  int f = Y(y1);
  int g = X(x2);
  int h = Y(y2);
  int pw = penDeviceWidth;
  int ph = penDeviceHeight;
  if (pw == 0 && ph == 0) {
    Line(e, f, g, h);
    return;
  }
  bool vertical = e == g;
  bool horizontal = f == h;
  if ((!vertical && !horizontal) || curvePen) {
    // Round ends, so that the pieces of a polyline or a curve join without notches.
    if (pw > 1 && ph > 1) {
      Dot(e, f, pw, ph);
      if (!vertical || !horizontal) Dot(g, h, pw, ph);
    }
  }
  if (vertical && horizontal) {
    FillRectangle(e - pw / 2, f - ph / 2, e - pw / 2 + pw, f - ph / 2 + ph);
  } else if (horizontal) {
    FillRectangle(e, f - ph / 2, g, f - ph / 2 + ph);
  } else if (vertical) {
    FillRectangle(e - pw / 2, f, e - pw / 2 + pw, h);
  } else if (!screen && (pw > 1 || ph > 1)) {
    DotChain(e, f, g, h);
  } else {
    ThickDiagonal(e, f, g, h, x1, y1, x2, y2);
  }
}

// Printers draw a thick diagonal as a dot at every device unit of its major axis.
void GDI::DotChain(int e, int f, int g, int h) {
  int pw = penDeviceWidth;
  int ph = penDeviceHeight;
  bool alongX = std::abs(g - e) >= std::abs(h - f);
  if (alongX ? e > g : f > h) {
    std::swap(e, g);
    std::swap(f, h);
  }
  int major = alongX ? g - e : h - f;
  int minor = alongX ? std::abs(h - f) : std::abs(g - e);
  int minorStep = alongX ? (h > f ? 1 : -1) : (g > e ? 1 : -1);
  int error = major / 2;
  int x = e;
  int y = f;
  for (int i = 0; i <= major; ++i) {
    Dot(x, y, pw, ph);
    int& majorCoordinate = alongX ? x : y;
    int& minorCoordinate = alongX ? y : x;
    ++majorCoordinate;
    error -= minor;
    if (error < 0) {
      minorCoordinate += minorStep;
      error += major;
    }
  }
}

// A thick diagonal as a filled quadrilateral around the piece.
void GDI::ThickDiagonal(int e, int f, int g, int h, int x1, int y1, int x2, int y2) {
  float length = VectorLength(Difference(x1, x2), Difference(y1, y2));
  if (length == 0) return;
  float factor = static_cast<float>(logicalPenWidth) / (2 * length);
  int ox = static_cast<int>(static_cast<float>(W(y2 - y1)) * factor);
  int oy = static_cast<int>(static_cast<float>(H(x1 - x2)) * factor);
  BeginPolygon();
  AddPolygonPoint(e + ox, f + oy);
  AddPolygonPoint(g + ox, h + oy);
  AddPolygonPoint(g - ox, h - oy);
  AddPolygonPoint(e - ox, f - oy);
  FillPolygons();
}

void GDI::ArrowHead(int x, int y, int dx, int dy, int size) {
  float length = VectorLength(static_cast<float>(dx), static_cast<float>(dy));
  if (length == 0) return;
  float ux = static_cast<float>(dx) / length;
  float uy = static_cast<float>(dy) / length;
  float back = 2.0f * static_cast<float>(size);
  float side = static_cast<float>(size / 2);
  // The normal (uy, -ux) spreads the base either side of the axis.
  int baseX = static_cast<int>(-back * ux);
  int baseY = static_cast<int>(-back * uy);
  int spreadX = static_cast<int>(side * uy);
  int spreadY = static_cast<int>(-side * ux);
  BeginPolygon();
  AddPolygonPoint(X(x), Y(y));
  AddPolygonPoint(X(x + baseX + spreadX), Y(y + baseY + spreadY));
  AddPolygonPoint(X(x + baseX - spreadX), Y(y + baseY - spreadY));
  FillPolygons();
}

// ---- Lines ----

BaseGDI::Colour GDI::LineColour(Colour colour) const {
  return monoLines && (colour & 0xFFFFFF) != kWhite ? 0 : colour;
}

// Hairlines are black, dotted and one unit wide; the pen is solid again afterwards.
void GDI::BeginHairline() {
  SetColor(0);
  SetPenStyle(kDottedPen);
  SetPenWidth(1);
}

void GDI::EndHairline() { SetPenStyle(kSolidPen); }

void GDI::PrepareStroke(Colour colour, int width, int curve) {
  SetPattern(0);
  SetColor(colour);
  SetPenStyle(kSolidPen);
  SetPenSize(width);
  curvePen = curve;
}

void GDI::DrawLine(int x1, int y1, int x2, int y2, int width, int style, Colour colour,
                   int* dashIndex, int* dashRest) {
  if (CheckAbort()) return;
  colour = LineColour(colour);
  if (pathMode) {
    WidenPathBox(x1, y1);
    WidenPathBox(x2, y2);
    AddPolygonPoint(X(x1), Y(y1));
    AddPolygonPoint(X(x2), Y(y2));
    return;
  }
  int left, top, right, bottom;
  ThickLineBounds(x1, y1, x2, y2, width, style, left, top, right, bottom);
  if (OutsidePage(left, top, right, bottom)) return;
  SetROP2(kCopyPen);
  if (width <= 0) {
    if (!HairlineShown()) return;
    BeginHairline();
    Line(X(x1), Y(y1), X(x2), Y(y2));
    EndHairline();
    return;
  }
  PrepareStroke(colour, width, 0);
  float dx = Difference(x1, x2);
  float dy = Difference(y1, y2);
  float length = VectorLength(dx, dy);
  if ((style & kArrows) && length > 0) {
    int tx = static_cast<int>(dx * static_cast<float>(width) / length);
    int ty = static_cast<int>(dy * static_cast<float>(width) / length);
    int ax = Saturate(std::int64_t{x2} - x1);
    int ay = Saturate(std::int64_t{y2} - y1);
    if (style & kStartArrow) {
      ArrowHead(x1, y1, -ax, -ay, 3 * width);
      x1 += 5 * tx;
      y1 += 5 * ty;
    }
    if (style & kEndArrow) {
      ArrowHead(x2, y2, ax, ay, 3 * width);
      x2 -= 5 * tx;
      y2 -= 5 * ty;
    }
  }
  DashedLine(x1, y1, x2, y2, width, style & kDashBits, dashIndex, dashRest);
}

void GDI::DashedLine(int x1, int y1, int x2, int y2, int width, int style, int* dashIndex,
                     int* dashRest) {
  int count = 0;
  const std::uint8_t* table = DashPattern(style, count);
  // Styles beyond the table come from damaged files: they are drawn solid.
  if (style != kDoubleStyle && table == nullptr) {
    LineSegment(x1, y1, x2, y2);
    return;
  }
  float length = VectorLength(Difference(x1, x2), Difference(y1, y2));
  if (length == 0) return;
  if (style == kDoubleStyle) {
    int third = width / 3;
    SetPenSize(third);
    int d = static_cast<int>(static_cast<float>(third) * Difference(y1, y2) / length);
    int e = static_cast<int>(-static_cast<float>(third) * Difference(x1, x2) / length);
    LineSegment(x1 + d, y1 + e, x2 + d, y2 + e);
    LineSegment(x1 - d, y1 - e, x2 - d, y2 - e);
    return;
  }
  int pattern[kMaxDashElements];
  std::copy(table, table + count, pattern);
  bool dotted = style <= kLastDotStyle;
  if (dotted) pattern[0] = width & 0xFF;
  int i = dashIndex ? *dashIndex : 0;
  int used = dashRest ? *dashRest : 0;
  // A phase carried over from a line of another style starts this pattern afresh.
  if (i < 0 || i >= count) {
    i = 0;
    used = 0;
  }
  used = std::clamp(used, 0, pattern[i]);
  // Positions along the piece; an element that began on an earlier piece starts before 0.
  std::int64_t begin = -used;
  for (;;) {
    std::int64_t end = begin + pattern[i];
    bool endsHere = static_cast<float>(end) <= length;
    bool drawn = i % 2 == 0;
    if (drawn && dotted) {
      std::int64_t centre = begin + pattern[i] / 2;
      if (centre >= 0 && static_cast<float>(centre) <= length) {
        int cx, cy;
        PointOnPiece(x1, y1, x2, y2, length, static_cast<float>(centre), cx, cy);
        gDotCentreX = static_cast<std::int16_t>(cx);
        gDotCentreY = static_cast<std::int16_t>(cy);
      }
      if (endsHere) Dot(X(gDotCentreX), Y(gDotCentreY), penDeviceWidth, penDeviceHeight);
    } else if (drawn && static_cast<float>(begin) < length) {
      int sx, sy, ex, ey;
      PointOnPiece(x1, y1, x2, y2, length, static_cast<float>(std::max<std::int64_t>(begin, 0)),
                   sx, sy);
      PointOnPiece(x1, y1, x2, y2, length, static_cast<float>(end), ex, ey);
      LineSegment(sx, sy, ex, ey);
    }
    if (!endsHere) {
      if (dashIndex) *dashIndex = i;
      if (dashRest) *dashRest = static_cast<int>(length - static_cast<float>(begin));
      return;
    }
    begin = end;
    i = (i + 1) % count;
  }
}

void GDI::DrawWaveLine(int x1, int y1, int x2, int y2, int height, int width, int style,
                       Colour colour, int* dashIndex, int* dashRest) {
  if (width + 2 >= height) {
    DrawLine(x1, y1, x2, y2, width, style, colour, dashIndex, dashRest);
    return;
  }
  float dx = Difference(x1, x2);
  float dy = Difference(y1, y2);
  float length = VectorLength(dx, dy);
  if (length == 0) return;
  int waves = static_cast<int>(2 * length / static_cast<float>(3 * height)) + 1;
  float wave = length / static_cast<float>(waves);
  float ux = dx / length;
  float uy = dy / length;
  // Across the line: v = (-uy, ux).
  float amplitude = static_cast<float>((height - width) / 2);
  Phase phase(dashIndex, dashRest);
  int dashes = style & kDashBits;
  int fromX = x1;
  int fromY = y1;
  for (int k = 0; k < waves; ++k) {
    float along = static_cast<float>(k) * wave;
    int peakX = x1 + static_cast<int>((along + wave / 4) * ux - amplitude * uy);
    int peakY = y1 + static_cast<int>((along + wave / 4) * uy + amplitude * ux);
    int valleyX = x1 + static_cast<int>((along + 3 * wave / 4) * ux + amplitude * uy);
    int valleyY = y1 + static_cast<int>((along + 3 * wave / 4) * uy - amplitude * ux);
    int firstStyle = k == 0 ? dashes | (style & kStartArrow) : dashes;
    DrawLine(fromX, fromY, peakX, peakY, width, firstStyle, colour, phase.Index(), phase.Rest());
    DrawLine(peakX, peakY, valleyX, valleyY, width, dashes, colour, phase.Index(), phase.Rest());
    fromX = valleyX;
    fromY = valleyY;
  }
  DrawLine(fromX, fromY, x2, y2, width, dashes | (style & kEndArrow), colour, phase.Index(),
           phase.Rest());
}

// ---- Curves and arcs ----

void GDI::DrawQuadBezier(int x1, int y1, int x2, int y2, int cx, int cy, int width, int style,
                         Colour colour, int* dashIndex, int* dashRest) {
  DrawBezier(x1, y1, x2, y2, cx, cy, cx, cy, width, style, colour, dashIndex, dashRest);
}

void GDI::DrawBezier(int x1, int y1, int x2, int y2, int c1x, int c1y, int c2x, int c2y,
                     int width, int style, Colour colour, int* dashIndex, int* dashRest) {
  if (CheckAbort()) return;
  colour = LineColour(colour);
  if (pathMode) {
    width = 0;
    style = 0;
  } else {
    int left, top, right, bottom;
    BezierBounds(x1, y1, x2, y2, c1x, c1y, c2x, c2y, width, style, left, top, right, bottom);
    if (OutsidePage(left, top, right, bottom)) return;
  }
  BezierLine(x1, y1, x2, y2, Tangent(x1, c1x), Tangent(y1, c1y), Tangent(c2x, x2),
             Tangent(c2y, y2), width, style, colour, dashIndex, dashRest);
}

void GDI::BezierLine(int x1, int y1, int x2, int y2, int t1x, int t1y, int t2x, int t2y,
                     int width, int style, Colour colour, int* dashIndex, int* dashRest) {
  if (!pathMode) {
    SetROP2(kCopyPen);
    if (width <= 0) {
      if (!HairlineShown()) return;
      BeginHairline();
      HermiteCurve(X(x1), Y(y1), X(x2), Y(y2), W(t1x), H(t1y), W(t2x), H(t2y));
      EndHairline();
      return;
    }
  }
  int* px;
  int* py;
  int count = CubicPoints(x1, y1, x2, y2, t1x, t1y, t2x, t2y, px, py);
  int xs[kCubicPointCount];
  int ys[kCubicPointCount];
  std::copy(px, px + count, xs);
  std::copy(py, py + count, ys);
  if (pathMode) {
    AddPathPoints(xs, ys, count);
    return;
  }
  PrepareStroke(colour, width, 1);
  int first, last;
  DrawPolylineArrows(xs, ys, count, width, style, first, last);
  if ((style & kDashBits) != kDoubleStyle) {
    DashedPolyline(xs, ys, first, last, width, style & kDashBits, dashIndex, dashRest);
    return;
  }
  // The normal at t = i / 20 from the derivative of the Hermite basis, scaled by 20^2.
  int third = width / 3;
  int normalX[kCubicPointCount] = {};
  int normalY[kCubicPointCount] = {};
  for (std::int64_t i = first; i <= last; ++i) {
    std::int64_t a = 6 * i * i - 120 * i;
    std::int64_t b = 3 * i * i - 80 * i + 400;
    std::int64_t c = -6 * i * i + 120 * i;
    std::int64_t d = 3 * i * i - 40 * i;
    auto tx = static_cast<float>(a * x1 + b * t1x + c * x2 + d * t2x);
    auto ty = static_cast<float>(a * y1 + b * t1y + c * y2 + d * t2y);
    float length = VectorLength(tx, ty);
    if (length == 0) continue;
    normalX[i] = static_cast<int>(ty * static_cast<float>(third) / length);
    normalY[i] = static_cast<int>(-tx * static_cast<float>(third) / length);
  }
  SetPenSize(third);
  DoublePolyline(xs, ys, normalX, normalY, first, last);
}

void GDI::DrawArc(int cx, int cy, int rx, int ry, int start, int end, int rotation, int width,
                  int style, Colour colour, int* dashIndex, int* dashRest) {
  if (CheckAbort()) return;
  colour = LineColour(colour);
  if (pathMode) {
    width = 0;
    style = 0;
  }
  NormalizeArcAngles(start, end);
  if (rx == ry) rotation = 0;
  if (start == end) return;
  int step = screen ? 10 : 1;
  if (!pathMode) {
    int left, top, right, bottom;
    ArcBounds(cx, cy, rx, ry, start, end, rotation, width, style, left, top, right, bottom);
    if (OutsidePage(left, top, right, bottom)) return;
    SetROP2(kCopyPen);
  }
  int* px;
  int* py;
  int count = ArcPoints(cx, cy, rx, ry, start, end, rotation, step, px, py);
  int xs[kMaxArcPoints];
  int ys[kMaxArcPoints];
  std::copy(px, px + count, xs);
  std::copy(py, py + count, ys);
  if (pathMode) {
    AddPathPoints(xs, ys, count);
    return;
  }
  if (width <= 0) {
    if (!HairlineShown()) return;
    BeginHairline();
    int lastX = X(xs[0]);
    int lastY = Y(ys[0]);
    for (int i = 1; i < count; ++i) {
      int x = X(xs[i]);
      int y = Y(ys[i]);
      if (x == lastX && y == lastY) continue;
      Line(lastX, lastY, x, y);
      lastX = x;
      lastY = y;
    }
    EndHairline();
    return;
  }
  PrepareStroke(colour, width, 1);
  int first, last;
  DrawPolylineArrows(xs, ys, count, width, style, first, last);
  if ((style & kDashBits) != kDoubleStyle) {
    DashedPolyline(xs, ys, first, last, width, style & kDashBits, dashIndex, dashRest);
  } else {
    // Each entry is offset along the ellipse's normal at the angle of the point it holds.
    int third = width / 3;
    int direction = end > start ? 1 : -1;
    float c = CosDeg(rotation);
    float s = SinDeg(rotation);
    int normalX[kMaxArcPoints] = {};
    int normalY[kMaxArcPoints] = {};
    for (int i = first; i <= last; ++i) {
      int angle = i == count - 1 ? end : start + direction * (i - i % step);
      float nx = static_cast<float>(ry) * CosDeg(angle);
      float ny = static_cast<float>(rx) * SinDeg(angle);
      float tx = c * nx - s * ny;
      float ty = s * nx + c * ny;
      float length = VectorLength(tx, ty);
      if (length == 0) continue;
      normalX[i] = static_cast<int>(tx * static_cast<float>(third) / length);
      normalY[i] = static_cast<int>(ty * static_cast<float>(third) / length);
    }
    SetPenSize(third);
    DoublePolyline(xs, ys, normalX, normalY, first, last);
  }
  SetPenStyle(kSolidPen);
}

void GDI::DrawPolylineArrows(int* xs, int* ys, int count, int width, int style, int& first,
                             int& last) {
  if (style & kArrows) {
    int startDx, startDy, endDx, endDy;
    ArrowDirections(xs, ys, count, width, startDx, startDy, endDx, endDy);
    if (style & kStartArrow) ArrowHead(xs[0], ys[0], startDx, startDy, 3 * width);
    if (style & kEndArrow) ArrowHead(xs[count - 1], ys[count - 1], endDx, endDy, 3 * width);
  }
  TrimPolylineEnds(xs, ys, count, width, style, first, last);
}

void GDI::DashedPolyline(const int* xs, const int* ys, int first, int last, int width,
                         int style, int* dashIndex, int* dashRest) {
  Phase phase(dashIndex, dashRest);
  for (int i = first; i < last; ++i) {
    if (xs[i] == xs[i + 1] && ys[i] == ys[i + 1]) continue;
    DashedLine(xs[i], ys[i], xs[i + 1], ys[i + 1], width, style, phase.Index(), phase.Rest());
  }
}

void GDI::DoublePolyline(const int* xs, const int* ys, const int* normalX, const int* normalY,
                         int first, int last) {
  int previous = first;
  for (int i = first + 1; i <= last; ++i) {
    if (xs[i] == xs[previous] && ys[i] == ys[previous]) continue;
    LineSegment(xs[previous] + normalX[previous], ys[previous] + normalY[previous],
                xs[i] + normalX[i], ys[i] + normalY[i]);
    LineSegment(xs[previous] - normalX[previous], ys[previous] - normalY[previous],
                xs[i] - normalX[i], ys[i] - normalY[i]);
    previous = i;
  }
}

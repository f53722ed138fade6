// The device layer of the drawing interface: a drawing device with the pen, brush, colours,
// raster operation and clip cached so that repeated settings do not reach the device, and
// primitives in device units with Windows' pixel rules.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/draw/DrawDevice.h"
#include "platform/draw/Font.h"
#include "render/FontAttr.h"

class FontData;
class BaseImage;

class BaseGDI {
 public:
  /// A colour as Windows writes it, 0x00BBGGRR; kNoColour before one is set.
  using Colour = std::uint32_t;
  static constexpr Colour kNoColour = 0xFFFFFFFF;
  static constexpr Colour kWhite = 0xFFFFFF;
  static constexpr int kMaxPolygonPoints = 8192;
  static constexpr int kMaxPolygons = 256;
  /// Raster operation codes used by the drawing code.
  static constexpr int kCopyPen = 13;
  /// Pen styles used by the drawing code.
  static constexpr int kSolidPen = 0;
  static constexpr int kDashedPen = 1;
  static constexpr int kDottedPen = 2;
  static constexpr int kNullPen = 5;
  /// The font index of a slot before its first font (every format value is 0xFFFF too).
  static constexpr int kNoFontIndex = 0xFFFF;

  /// Attaches `dcObject` when given; `originX`, `originY` are added to every device point.
  BaseGDI(platform::DrawDevice* dcObject, int originX, int originY);
  /// Releases the device.
  virtual ~BaseGDI();
  BaseGDI(const BaseGDI&) = delete;
  BaseGDI& operator=(const BaseGDI&) = delete;

  /// Selects the character format; `fontIndex` indexes the font table of its slot.
  virtual void SetFont(const FontAttr& attr, int fontIndex);
  /// Sets the glyph source and returns the previous one.
  virtual FontData* SetFontData(FontData* data);
  /// The code to draw after footnote-code conversion.
  virtual int MapCharCode(int code);
  /// Draws one character at a device point.
  virtual void CharOut(int x, int y, int code);

  // Device life.
  /// Attaches the device of a device-context object (none for null).
  void AttachDC(platform::DrawDevice* dcObject);
  /// Attaches a device directly, releasing the previous one and starting from InitDC.
  void AttachHDC(platform::DrawDevice* hdc);
  /// Puts the device back as it was attached and forgets it; frees the polygon buffers.
  void ReleaseDC();
  /// Copy-pen, the stored clip, and every cached value unset so that the next setting
  /// reaches the device.
  void InitDC();
  platform::DrawDevice* GetHDC() const { return hdc; }
  platform::DrawDevice* GetDCObject() const { return dcObject; }
  void SetOrigin(int x, int y);
  void GetOrigin(int& x, int& y) const;

  // Cached state; each setter does nothing when the value is already set.
  /// Colour of pen, brush and text.
  void SetColor(Colour colour);
  /// Background of pattern brushes made afterwards.
  void SetBkColor(Colour colour);
  /// 0 solid, 1-15 the 8 x 8 hatches; any other index is taken as solid.
  void SetPattern(int pattern);
  void SetPenStyle(int style);
  void SetPenWidth(int width);
  /// A Windows ROP2 code 1-16; others are ignored.
  void SetROP2(int code);
  Colour GetColor() const { return colour; }
  void SelectFixedFont();
  void SelectSystemFont();
  void SetCodeConversion(int source, int mode);
  void GetCodeConversion(int& source, int& mode) const;
  void SetFootnoteFont(bool fixed, int index);
  void GetFootnoteFont(bool& fixed, int& index) const;
  FontData* GetFontData() const { return fontData; }

  // Primitives in device units.
  /// A one-pixel line; a vertical or horizontal one includes its second end.
  void Line(int x1, int y1, int x2, int y2);
  void FrameRect(int x1, int y1, int x2, int y2);
  /// Fills from corner to corner, both included, with the brush and no outline.
  void FillRectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int cx, int cy, int rx, int ry);
  /// An ellipse of w x h centred on the point.
  void Dot(int x, int y, int w, int h);
  void HermiteCurve(int x1, int y1, int x2, int y2, int t1x, int t1y, int t2x, int t2y);
  void BezierCurve(int x1, int y1, int x2, int y2, int c1x, int c1y, int c2x, int c2y);
  void QuadCurve(int x1, int y1, int x2, int y2, int cx, int cy);
  void ArcPolyline(int cx, int cy, int rx, int ry, int start, int end, int rotation, int step);
  void TextOut(int x, int y, std::string_view text);
  void GetTextExtent(std::string_view text, int& width, int& height);
  /// The image's pixels unscaled with the top-left corner at the device point. A 24-bit
  /// image has its red and blue exchanged while it is sent, and is given back as it was.
  void DrawDIB(int x, int y, BaseImage* image);
  // --- stretched images (BaseGDI.cpp) ---
  /// The image's pixels stretched over the device rectangle from (x1, y1) to (x2, y2), the
  /// far corner outside, sent at the image's own size and depth.
  void StretchDIB(int x1, int y1, int x2, int y2, BaseImage* image);
  // --- end of stretched images ---
  /// Clips to the rectangle, both corners included.
  void SetClipRect(int x1, int y1, int x2, int y2);
  void ClearClip();

  // Closed polygons filled together: paths and thick lines.
  void BeginPolygon();
  void AddPolygonPoint(int x, int y);
  void ClosePolygon();
  /// Closes the open polygon and fills every recorded one with the brush and the pen.
  void FillPolygons();

  // Fonts. Slot 0 holds the full-width (double-byte) font, slot 1 the half-width one.
  /// Makes the slot's font from a format in device units (width, height) and an index of
  /// the slot's table; an index outside the table is taken as the table's default font.
  /// Without a font for a size below 4, or when the table is empty, the slot draws nothing.
  /// With `withOffsets`, a turned font's text offsets make the turned cell start at the
  /// point drawn at.
  void CreateFont(const FontAttr& attr, int fontIndex, bool withOffsets);
  /// Keeps the format and index as the slot's current ones.
  void StoreCurrentFont(const FontAttr& attr, int fontIndex);
  /// The current format and index of a slot (0xFFFF in every value before the first).
  void GetCurrentFont(int slot, FontAttr& attr, int& fontIndex) const;
  /// The glyph source draws the character (never: no source loads); false when it did not.
  bool FontDataChar(int x, int y, int code);

 private:
  void RebuildPen();
  void RebuildBrush();
  void SelectPen(const platform::Pen& pen);
  void AppendPoint(platform::Point point);
  void FreePolygons();
  void ForgetCurrentFonts();
  bool DrawFootnoteSymbol(platform::Point at, int code);
  bool DrawKana(platform::Point at, int code);
  /// Draws at the point, or over `dest` (device units before the origin) when given.
  void SendImage(int x, int y, const platform::Rect* dest, BaseImage* image);
  int OpenPolygonSize() const { return pointCount - polygonStart; }
  platform::Point Device(int x, int y) const { return {x + originX, y + originY}; }

  platform::DrawDevice* dcObject = nullptr;
  platform::DrawDevice* hdc = nullptr;
  int originX = 0;
  int originY = 0;
  int rop = kCopyPen;
  std::optional<platform::Rect> clip;
  /// The pen last selected into the device, so that a fill without outline can put it back.
  platform::Pen devicePen;
  std::unique_ptr<platform::Point[]> polygonPoints;
  std::unique_ptr<int[]> polygonSizes;
  int pointCount = 0;
  int polygonCount = 0;
  int polygonStart = 0;
  int penStyle = kSolidPen;
  int penWidth = 1;
  Colour colour = kNoColour;
  Colour backgroundColour = kNoColour;
  int pattern = 0;
  int selectedSlot = -1;
  int conversionSource = 0;
  int conversionMode = 0;
  bool footnoteFixedFont = false;
  int footnoteFontIndex = 0;
  FontData* fontData = nullptr;
  std::unique_ptr<platform::Font> fonts[2];
  int textOffsetX[2] = {0, 0};
  int textOffsetY[2] = {0, 0};
  FontAttr currentFont[2];
  int currentFontIndex[2] = {kNoFontIndex, kNoFontIndex};
};

// The drawing interface of every view, preview, printout, page record and page image: calls
// in document units (0.1 mm) translated to a device, culled against the page window, with
// fills, paths, clipping, styled lines, curves and arcs, and the abort check.
#pragma once

#include <cstdint>

#include "base/CmDotTranslator.h"
#include "render/BaseGDI.h"

class ImageData;
class Site;

class GDI : public BaseGDI, public CmDotTranslator {
 public:
  /// Pumps pending window messages while a long drawing polls its abort flag.
  using PumpHook = void (*)();

  /// A device (or none), the translation of document units to it, and the page window.
  GDI(platform::DrawDevice* dcObject, int originX, int originY, float scaleX, float scaleY,
      int pageLeft, int pageTop, int pageRight, int pageBottom);
  ~GDI() override;

  // The drawing operations that the back-ends replace, in this order.
  void SetFont(const FontAttr& attr, int fontIndex) override;
  /// Draws one character at a point in document units.
  void CharOut(int x, int y, int code) override;
  /// A straight piece in the current pen size (SetPenSize).
  virtual void LineSegment(int x1, int y1, int x2, int y2);
  /// Fills the box from (x, y) of width x height; `mode` 0 mask, 1 copy, 2 merge, else
  /// not-xor. The second colour is for the recorders.
  virtual void FillBox(int x, int y, int width, int height, int pattern, int mode, Colour colour,
                       Colour colour2);
  /// Fills the rectangle from (x1, y1) up to, not including, (x2, y2).
  virtual void FillRect(int x1, int y1, int x2, int y2, int pattern, int mode, Colour colour,
                        Colour colour2);
  /// A line of `width` (0 a hairline) and `style` (bits 0-5 the dash style, 0x80 an arrow
  /// at the start, 0x40 at the end). The dash phase runs on through dashIndex and dashRest
  /// when given.
  virtual void DrawLine(int x1, int y1, int x2, int y2, int width, int style, Colour colour,
                        int* dashIndex, int* dashRest);
  /// The cubic Bezier curve from (x1, y1) to (x2, y2) with two control points.
  virtual void DrawBezier(int x1, int y1, int x2, int y2, int c1x, int c1y, int c2x, int c2y,
                          int width, int style, Colour colour, int* dashIndex, int* dashRest);
  /// The arc of the ellipse with radii rx, ry turned by `rotation` about its centre, from
  /// `start` to `end` (degrees).
  virtual void DrawArc(int cx, int cy, int rx, int ry, int start, int end, int rotation,
                       int width, int style, Colour colour, int* dashIndex, int* dashRest);
  /// The image turned by `rotation` degrees and scaled into the box; `reserved` is carried
  /// by the recorders only. The element keeps the device-ready copy while the device is a
  /// screen; error 1 when the copy cannot be made.
  virtual void DrawImage(int x, int y, int width, int height, int reserved, int rotation,
                         ImageData* image);
  /// Until FillPath, lines, curves and arcs only add their points to a path.
  virtual void BeginPath();
  virtual void CloseFigure();
  /// Fills the path and leaves path mode.
  virtual void FillPath(int pattern, int mode, Colour colour, Colour colour2);
  virtual void SetClip(int x1, int y1, int x2, int y2);
  /// Clips to the page window through SetClip.
  virtual void ResetClip();
  virtual void DrawOleObject(int x1, int y1, int x2, int y2, Site* site);

  void SetDC(platform::DrawDevice* dcObject);
  void SetHDC(platform::DrawDevice* hdc);
  void SetScreen(bool flag) { screen = flag; }
  bool IsScreen() const { return screen; }
  /// The raster operation of a fill or text mode.
  void SetRopType(int mode);
  /// Pen size of LineSegment, translated on each axis.
  void SetPenSize(int width);
  int GetLogicalPenWidth() const { return logicalPenWidth; }
  bool IsCurvePen() const { return curvePen != 0; }
  void SetPageWindow(int left, int top, int right, int bottom);
  /// Whether the box lies wholly outside the page window.
  bool OutsidePage(int left, int top, int right, int bottom) const;
  bool IsInPath() const { return pathMode; }
  void SetMonoLines(bool flag) { monoLines = flag; }
  void SetMonoText(bool flag) { monoText = flag; }
  bool IsMonoLines() const { return monoLines; }
  bool IsMonoText() const { return monoText; }
  void SetShowHairlines(bool flag) { showHairlines = flag; }
  bool IsShowHairlines() const { return showHairlines; }
  /// The cancel flag of a running print or export; null for none.
  void SetAbortFlag(const bool* flag) { abortFlag = flag; }
  /// Pumps messages and reads the abort flag; false without one.
  bool CheckAbort();
  // --- cancel state (GDI.h) ---
  /// Whether the cancel flag is set, without pumping messages.
  bool IsAborted() const { return abortFlag != nullptr && *abortFlag; }
  // --- end of cancel state ---
  /// The pump CheckAbort runs; returns the previous one. None by default.
  static PumpHook SetPumpHook(PumpHook hook);
  // --- waiting outside a drawing (GDI.cpp) ---
  /// Runs the pump once, for operations that wait on another program; nothing without one.
  static void Pump();
  // --- end of waiting outside a drawing ---

  /// The character entry point of the content code.
  void DrawChar(int x, int y, int code);
  /// A zigzag line whose outer edges fill a band of `height` along the segment.
  void DrawWaveLine(int x1, int y1, int x2, int y2, int height, int width, int style,
                    Colour colour, int* dashIndex, int* dashRest);
  /// DrawBezier with the one control point used twice.
  void DrawQuadBezier(int x1, int y1, int x2, int y2, int cx, int cy, int width, int style,
                      Colour colour, int* dashIndex, int* dashRest);
  /// One straight piece of a line in a dash style, continuing the phase.
  void DashedLine(int x1, int y1, int x2, int y2, int width, int style, int* dashIndex,
                  int* dashRest);
  /// Fills an arrow head with its tip at the point, pointing along (dx, dy): 2 x size long,
  /// size wide.
  void ArrowHead(int x, int y, int dx, int dy, int size);
  /// The cubic curve in Hermite form (end tangents), the worker of DrawBezier.
  void BezierLine(int x1, int y1, int x2, int y2, int t1x, int t1y, int t2x, int t2y, int width,
                  int style, Colour colour, int* dashIndex, int* dashRest);

  // Barcodes (defined in Barcode.cpp): false, and nothing drawn, when the text is refused.
  /// Type 0 of the text frames: Code 39 with its characters, the '*' at either end shown.
  static bool DrawBarcode39(GDI& gdi, int x, int y, int width, int height, const char* text,
                            int textHeight, bool check, int alignment);
  /// Type 1.
  static bool DrawEAN13(GDI& gdi, int x, int y, int width, int height, const char* text,
                        int textHeight, int alignment);
  /// Type 2.
  static bool DrawEAN8(GDI& gdi, int x, int y, int width, int height, const char* text,
                       int textHeight, int alignment);
  /// Type 3: drawn as EAN-13.
  static bool DrawUPCA(GDI& gdi, int x, int y, int width, int height, const char* text,
                       int textHeight, int alignment);
  /// Type 4.
  static bool DrawUPCE(GDI& gdi, int x, int y, int width, int height, const char* text,
                       int textHeight, int alignment);
  /// Type 5.
  static bool DrawInterleaved25(GDI& gdi, int x, int y, int width, int height, const char* text,
                                int textHeight, int alignment);
  /// Type 6.
  static bool DrawCodabar(GDI& gdi, int x, int y, int width, int height, const char* text,
                          int textHeight, int alignment);
  /// Type 7.
  static bool DrawCode128(GDI& gdi, int x, int y, int width, int height, const char* text,
                          int textHeight, int alignment);

 protected:
  int X(int x) const { return ToDeviceX(x); }
  int Y(int y) const { return ToDeviceY(y); }
  int W(int w) const { return ToDeviceWidth(w); }
  int H(int h) const { return ToDeviceHeight(h); }
  /// Whether the code is a footnote symbol of the text's convention.
  bool IsFootnoteSymbol(int code) const;

  // The character layer, kept for the fonts: cell sizes and rotation offsets of the
  // full-width (0) and half-width (1) slots.
  int cellWidth[2] = {0, 0};
  int cellHeight[2] = {0, 0};
  int rotationOffsetX[2] = {0, 0};
  int rotationOffsetY[2] = {0, 0};
  /// The current font is 3 device units or smaller and characters are drawn as dots.
  bool tinyFont = true;

 private:
  bool HairlineShown() const { return screen && showHairlines; }
  BaseImage* DeviceReadyImage(ImageData& image, int rotation, int deviceWidth, int deviceHeight);
  bool FitDevicePalette(BaseImage& image) const;
  void BeginHairline();
  void EndHairline();
  Colour LineColour(Colour colour) const;
  void WidenPathBox(int x, int y);
  void AddPathPoints(const int* xs, const int* ys, int count);
  void PrepareStroke(Colour colour, int width, int curve);
  void DrawPolylineArrows(int* xs, int* ys, int count, int width, int style, int& first,
                          int& last);
  void DashedPolyline(const int* xs, const int* ys, int first, int last, int width, int style,
                      int* dashIndex, int* dashRest);
  void DoublePolyline(const int* xs, const int* ys, const int* normalX, const int* normalY,
                      int first, int last);
  void ThickDiagonal(int e, int f, int g, int h, int x1, int y1, int x2, int y2);
  void DotChain(int e, int f, int g, int h);

  bool pathMode = false;
  int penDeviceWidth = 0;
  int penDeviceHeight = 0;
  int curvePen = 0;
  int logicalPenWidth = 0;
  int pageLeft = 0;
  int pageTop = 0;
  int pageRight = 0;
  int pageBottom = 0;
  int pathLeft = 0;
  int pathTop = 0;
  int pathRight = 0;
  int pathBottom = 0;
  bool screen = true;
  bool showHairlines = true;
  bool monoLines = false;
  bool monoText = false;
  const bool* abortFlag = nullptr;
};

// The output that would gather the fonts a document uses to save them with the file. This
// system does not embed fonts: it draws nothing and reports the refusal.
#pragma once

#include "render/GDI.h"

class DynaGDI : public GDI {
 public:
  /// With a target file name (not null, not empty) the refusal is posted at once.
  explicit DynaGDI(const char* target);
  ~DynaGDI() override;

  /// Only records the format as the current one.
  void SetFont(const FontAttr& attr, int fontIndex) override;
  FontData* SetFontData(FontData* data) override;
  /// Posts the refusal.
  void CharOut(int x, int y, int code) override;
  void FillBox(int x, int y, int width, int height, int pattern, int mode, Colour colour,
               Colour colour2) override;
  void FillRect(int x1, int y1, int x2, int y2, int pattern, int mode, Colour colour,
                Colour colour2) override;
  void DrawLine(int x1, int y1, int x2, int y2, int width, int style, Colour colour,
                int* dashIndex, int* dashRest) override;
  void DrawBezier(int x1, int y1, int x2, int y2, int c1x, int c1y, int c2x, int c2y, int width,
                  int style, Colour colour, int* dashIndex, int* dashRest) override;
  void DrawArc(int cx, int cy, int rx, int ry, int start, int end, int rotation, int width,
               int style, Colour colour, int* dashIndex, int* dashRest) override;
  void DrawImage(int x, int y, int width, int height, int reserved, int rotation,
                 ImageData* image) override;
  void BeginPath() override;
  void CloseFigure() override;
  void FillPath(int pattern, int mode, Colour colour, Colour colour2) override;
  void SetClip(int x1, int y1, int x2, int y2) override;
  void ResetClip() override;
  void DrawOleObject(int x1, int y1, int x2, int y2, Site* site) override;

  /// Posts the refusal; always false, so that a save with fonts fails with its message.
  bool ReportUnsupported();
};

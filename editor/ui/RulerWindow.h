// A ruler beside the page view: a millimetre scale of the page at the view's zoom and scroll
// position, labelled in centimetres, with a thin mark at the mouse position.
#pragma once

#include "base/CmDotTranslator.h"
#include "platform/ui/TWindow.h"

class BaseGDI;

class RulerWindow : public platform::TWindow, public CmDotTranslator {
 public:
  static constexpr unsigned kBackground = 0xC0C0C0;

  /// A child of the view without a title; origin (-1, -1) and scale 1 until the view gives
  /// its translator.
  RulerWindow(platform::TWindow* parent, bool horizontal);

  bool IsHorizontal() const { return horizontal; }
  /// Takes the view's translator; repaints when the scale or origin along the ruler's own axis
  /// changed, never for the other axis.
  void SetTranslator(const CmDotTranslator& translator);
  /// Moves the mouse mark to a page-area pixel position along the ruler's axis.
  void MoveMark(int position);
  int GetMark() const { return mark; }
  /// The number of times Paint ran.
  int GetPaintCount() const { return paintCount; }

  void Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) override;

 private:
  /// The mark as a line across the ruler; inverted by the caller's raster operation.
  void DrawMark(BaseGDI& gdi, int position);
  void DrawTicks(BaseGDI& gdi, int width, int height);

  bool horizontal;
  int mark = 0;
  int paintCount = 0;
};

// The small numbers the form editor shows on rulings and cells: laid out in device pixels, a
// digit 10 pixels a side, in dark red on a white box.
#pragma once

class CmDotTranslator;
class GDI;
class PageView;

class NumberLabel {
 public:
  static constexpr int kDigitSize = 10;
  static constexpr int kColour = 0x000080;

  /// The decimal digits of the number, its sign included.
  static int Digits(int number);
  /// Draws the number with the box's top-left corner at the pixel (left, top); nothing for 0.
  static void Draw(GDI& gdi, int number, int left, int top);
  /// Repaints the box of `width` x `height` pixels from (left, top), converted to document
  /// units through the view's translation and grown by one unit on every side.
  static void Repaint(PageView& view, int left, int top, int width, int height);
};

/*
 * Places, draws and invalidates the small numbers that table rulings and cells carry. A label's
 * corner is worked out in device pixels from document coordinates, then converted back to logical
 * units for drawing or for the view's repaint. Drawing and repainting go through the same corner
 * helpers, so the invalidated box lies where the digits are. Setters given a view repaint the old
 * number's box before storing the new number, and the new one's box after. A number of 0 means no
 * label: nothing is drawn or repainted for it.
 */
#include "content/NumberLabel.h"

#include <cstdio>

#include "base/CmDotTranslator.h"
#include "content/BaseTableHVLine.h"
#include "content/PageView.h"
#include "content/TableFrame.h"
#include "render/FontAttr.h"
#include "render/FontTables.h"
#include "render/GDI.h"

namespace {

/// Cells show their numbers 2 pixels in from the top-left corner; the repainted area takes
/// 2 more pixels on the right and below.
constexpr int kCellInset = 2;
/// Ruling labels sit 3 pixels along the ruling from its first end.
constexpr int kRulingInset = 3;

/// The label's top-left pixel on a ruling: centred across a vertical one below its upper
/// end, centred on a horizontal one right of its left end.
void RulingLabelCorner(const BaseTableHVLine& line, const CmDotTranslator& to, int digits,
                       int& left, int& top) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  line.GetSegment(x1, y1, x2, y2);
  const int half = NumberLabel::kDigitSize / 2;
  if (line.IsVertical()) {
    // half * digits is half the label's width: the number 12 takes 20 pixels, so its box starts 10
    // pixels left of the ruling.
    left = to.ToDeviceX(x1) - half * digits;
    top = to.ToDeviceY(y1 < y2 ? y1 : y2) + kRulingInset;
  } else {
    // The digit count does not matter here, since the label grows rightward from the left end.
    // Only y1 is used for the height.
    left = to.ToDeviceX(x1 < x2 ? x1 : x2) + kRulingInset;
    top = to.ToDeviceY(y1) - half;
  }
}

// Takes the first corner from GetRect as it comes, without ordering the two corners as the ruling
// helper does.
void CellCorner(const TableFrame& cell, const CmDotTranslator& to, int& left, int& top) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cell.GetRect(x1, y1, x2, y2);
  left = to.ToDeviceX(x1);
  top = to.ToDeviceY(y1);
}

void RepaintRulingLabel(const BaseTableHVLine& line, int number, PageView& view) {
  // Digits(0) is 1, so without this test a missing label would still invalidate one digit's box.
  if (number == 0) return;
  const int digits = NumberLabel::Digits(number);
  int left = 0, top = 0;
  RulingLabelCorner(line, view.GetCmDotTranslator(), digits, left, top);
  NumberLabel::Repaint(view, left, top, NumberLabel::kDigitSize * digits, NumberLabel::kDigitSize);
}

void RepaintCellNumber(const TableFrame& cell, int number, PageView& view) {
  if (number == 0) return;
  int left = 0, top = 0;
  CellCorner(cell, view.GetCmDotTranslator(), left, top);
  // The box starts at the cell's corner, not at the inset digits, so the inset is added to its
  // size: 12 is drawn from pixel 2 to 22, and the box is 22 wide.
  NumberLabel::Repaint(view, left, top,
                       NumberLabel::kDigitSize * NumberLabel::Digits(number) + kCellInset,
                       NumberLabel::kDigitSize + kCellInset);
}

void DrawCellNumber(const TableFrame& cell, int number, GDI& gdi) {
  int left = 0, top = 0;
  CellCorner(cell, gdi, left, top);
  NumberLabel::Draw(gdi, number, left + kCellInset, top + kCellInset);
}

}  // namespace

int NumberLabel::Digits(int number) {
  char text[16];
  // snprintf returns the characters written, so -5 counts as 2 and the box has room for the sign.
  return std::snprintf(text, sizeof text, "%d", number);
}

void NumberLabel::Draw(GDI& gdi, int number, int left, int top) {
  if (number == 0) return;
  char text[16];
  const int digits = std::snprintf(text, sizeof text, "%d", number);
  FontAttr font;
  font[FontAttr::kWidth] = gdi.ToLogicalWidth(kDigitSize);
  font[FontAttr::kHeight] = gdi.ToLogicalHeight(kDigitSize);
  font[FontAttr::kDirection] = FontAttr::kHalfWidth;
  font[FontAttr::kFontIndex] = GetDefaultEnglishFont();
  font[FontAttr::kColourLow] = kColour & 0xffff;
  font[FontAttr::kColourHigh] = kColour >> 16;
  // The white box must come before the digits, which it would otherwise cover.
  gdi.FillRect(gdi.ToLogicalX(left), gdi.ToLogicalY(top),
               gdi.ToLogicalX(left + kDigitSize * digits), gdi.ToLogicalY(top + kDigitSize), 0, 1,
               0xffffff, 0xffffff);
  gdi.SetFont(font, font[FontAttr::kFontIndex]);
  // Each digit's pixel position is converted on its own, so rounding does not add up along the
  // number.
  for (int i = 0; i < digits; ++i)
    gdi.DrawChar(gdi.ToLogicalX(left + kDigitSize * i), gdi.ToLogicalY(top), text[i]);
}

void NumberLabel::Repaint(PageView& view, int left, int top, int width, int height) {
  const CmDotTranslator& to = view.GetCmDotTranslator();
  view.InvalidatePage(to.ToLogicalX(left) - 1, to.ToLogicalY(top) - 1,
                      to.ToLogicalX(left + width) + 1, to.ToLogicalY(top + height) + 1);
}

void BaseTableHVLine::SetNumberLabel(int number, PageView* view) {
  // Must run before the number is stored: the old label's width depends on its digits. Going from
  // 100 to 5 has to clear 30 pixels, not 10.
  if (view != nullptr) RepaintRulingLabel(*this, numberLabel, *view);
  SetNumberLabel(number);
  if (view != nullptr) RepaintRulingLabel(*this, number, *view);
}

void BaseTableHVLine::DrawNumberLabel(GDI& gdi) const {
  if (numberLabel == 0) return;
  int left = 0, top = 0;
  RulingLabelCorner(*this, gdi, NumberLabel::Digits(numberLabel), left, top);
  NumberLabel::Draw(gdi, numberLabel, left, top);
}

void TableFrame::SetFieldNumber(int number, PageView* view) {
  if (view != nullptr) RepaintCellNumber(*this, fieldNumber, *view);
  SetFieldNumber(number);
  if (view != nullptr) RepaintCellNumber(*this, number, *view);
}

void TableFrame::SetOrderNumber(int number, PageView* view) {
  if (view != nullptr) RepaintCellNumber(*this, orderNumber, *view);
  SetOrderNumber(number);
  if (view != nullptr) RepaintCellNumber(*this, number, *view);
}

// No test for 0 is needed here, as Draw leaves at once for it.
void TableFrame::DrawFieldNumber(GDI& gdi) const { DrawCellNumber(*this, fieldNumber, gdi); }

void TableFrame::DrawOrderNumber(GDI& gdi) const { DrawCellNumber(*this, orderNumber, gdi); }

// The line-style list, drawn through the drawing interface at one unit a pixel.
#include "dialogs/ui/LineComboBox.h"

#include <string>

#include "render/DashPattern.h"
#include "render/GDI.h"

namespace {

// Colours hold red in the lowest byte, so 0x0000FF is red and not blue.
constexpr BaseGDI::Colour kBlack = 0x000000;
constexpr BaseGDI::Colour kRed = 0x0000FF;
constexpr int kDoubleLine = 1;
constexpr int kThinDots = 3;

}  // namespace

LineComboBox::LineComboBox(platform::TWindow* parent, int resourceId, unsigned textLimit)
    : ComboBox(parent, resourceId, textLimit) {}

// The drawing callback holds `this` and passes each item to DrawLineItem.
void LineComboBox::SetupWindow() {
  ComboBox::SetupWindow();
  platform::SetOwnerDraw(*this,
                         {[](int) { return kItemHeight; },
                          [this](platform::DrawDevice& dc, const platform::OwnerDrawItem& item) {
                            DrawLineItem(dc, item);
                          }});
}

void LineComboBox::FillStyles() {
  ClearList();
  // The item's index is its style number. DrawLineItem goes by the index, so this text is not what
  // the list shows.
  for (int i = 0; i < LineStyleCount(); ++i) AddString(std::to_string(i).c_str());
}

// FillStyles must have run before: with an empty list every style is out of range and the
// selection is cleared with -1.
void LineComboBox::SelectStyle(int style) {
  SetSelIndex(style >= 0 && style < GetCount() ? style : -1);
  Invalidate();
}

int LineComboBox::SampleWidth(int style) {
  if (style == kDoubleLine) return 10;
  if (style == kThinDots) return 2;
  return 1;
}

void LineComboBox::DrawLineItem(platform::DrawDevice& dc, const platform::OwnerDrawItem& item) {
  if (item.index < 0 || item.index >= LineStyleCount()) return;
  lastWidth = SampleWidth(item.index);
  GDI gdi(&dc, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000);
  // A rectangle from 20 to 40 puts the line at 30, halfway down the item.
  const int middle = (item.rect.top + item.rect.bottom) / 2;
  const BaseGDI::Colour colour = (item.state & platform::ODS_SELECTED) != 0 ? kRed : kBlack;
  gdi.DrawLine(item.rect.left, middle, item.rect.right, middle, lastWidth, item.index, colour,
               nullptr, nullptr);
}

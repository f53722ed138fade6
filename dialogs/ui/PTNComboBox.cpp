// The fill-pattern list, drawn through the drawing interface at one unit a pixel.
#include "dialogs/ui/PTNComboBox.h"

#include <string>

#include "render/GDI.h"

namespace {

// Offers the fill patterns as an owner-drawn list in which the item index is the pattern number.
// SetupWindow registers the item height and the drawing function, while the items themselves come
// from a separate call to FillPatterns. Colours hold red in the lowest byte, so 0x00FFFF is
// yellow.
constexpr BaseGDI::Colour kBlack = 0x000000;
constexpr BaseGDI::Colour kYellow = 0x00FFFF;
constexpr BaseGDI::Colour kBlue = 0xFF0000;

}  // namespace

PTNComboBox::PTNComboBox(platform::TWindow* parent, int resourceId, int selectIndex,
                         unsigned textLimit)
    : ComboBox(parent, resourceId, textLimit), selectIndex(selectIndex) {}

void PTNComboBox::SetupWindow() {
  ComboBox::SetupWindow();
  platform::SetOwnerDraw(*this, {[](int) { return kItemHeight; }, &DrawPatternItem});
}

void PTNComboBox::FillPatterns() {
  ClearList();
  for (int i = 0; i < kPatternCount; ++i) AddString(std::to_string(i).c_str());
  SetSelIndex(selectIndex >= 0 && selectIndex < kPatternCount ? selectIndex : -1);
  Invalidate();
}

void PTNComboBox::DrawPatternItem(platform::DrawDevice& dc, const platform::OwnerDrawItem& item) {
  // An owner-drawn combo box can ask for item -1 when nothing is selected.
  if (item.index < 0 || item.index >= kPatternCount) return;
  GDI gdi(&dc, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000);
  const bool selected = (item.state & platform::ODS_SELECTED) != 0;
  gdi.SetColor(selected ? kYellow : kBlack);
  gdi.SetBkColor(selected ? kBlue : BaseGDI::kWhite);
  gdi.SetPattern(item.index);
  // The corners are inclusive: an item from row 0 to 20 is filled from row 0 to 18.
  gdi.FillRectangle(item.rect.left, item.rect.top, item.rect.right - 1, item.rect.bottom - 2);
}

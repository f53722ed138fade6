// The drop-down list of the sixteen fill patterns, each item drawn as a swatch of its
// pattern: black on white, or yellow on blue when selected.
#pragma once

#include "base/ui/ComboBox.h"
#include "platform/ui/OwnerDraw.h"

class PTNComboBox : public ComboBox {
 public:
  static constexpr int kItemHeight = 20;
  static constexpr int kPatternCount = 16;

  /// `selectIndex`: the item FillPatterns selects; one outside the list selects none.
  PTNComboBox(platform::TWindow* parent, int resourceId, int selectIndex, unsigned textLimit);

  /// Adds the sixteen items ("0" to "15"), selects the stored index and repaints.
  void FillPatterns();
  /// Draws one item: pattern `item.index` over its rectangle, the bottom row left out.
  static void DrawPatternItem(platform::DrawDevice& dc, const platform::OwnerDrawItem& item);

  void SetupWindow() override;

 private:
  int selectIndex;
};

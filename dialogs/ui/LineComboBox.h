// The drop-down list of the drawing interface's line styles, each item drawn as a sample line
// across it: black, red when selected.
#pragma once

#include "base/ui/ComboBox.h"
#include "platform/ui/OwnerDraw.h"

class LineComboBox : public ComboBox {
 public:
  static constexpr int kItemHeight = 20;

  LineComboBox(platform::TWindow* parent, int resourceId, unsigned textLimit);

  /// Empties the list and adds one item per line style ("0" to "17").
  void FillStyles();
  /// Selects the item of a style and repaints; a style without an item selects none.
  void SelectStyle(int style);
  /// The width a style's sample is drawn with: 10 for the double line, 2 for style 3, else 1.
  static int SampleWidth(int style);
  /// Draws one item: the sample line of style `item.index` across the middle of its
  /// rectangle. Nothing for the empty item.
  void DrawLineItem(platform::DrawDevice& dc, const platform::OwnerDrawItem& item);
  /// The width of the sample drawn last.
  int GetLastWidth() const { return lastWidth; }

  void SetupWindow() override;

 private:
  int lastWidth = 1;
};

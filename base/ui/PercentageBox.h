// The bar of the progress window: a blue bar over white in a black frame, with the
// percentage in red in the middle.
#pragma once

#include "platform/ui/TStatic.h"

class PercentageBox : public platform::TStatic {
 public:
  PercentageBox(platform::TWindow* parent, int resourceId);

  /// Takes the value limited to 0..100; a new value is painted at once when the window
  /// exists.
  void SetPercent(int value);

  void Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) override;

 private:
  int percent = 0;
};

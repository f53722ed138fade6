// A horizontal or vertical line from the pressed point, whichever way the drag runs more.
#pragma once

#include "editor/ui/Puller.h"

class HVLinePuller : public Puller {
 public:
  HVLinePuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
  /// The drag's extent across is at least its extent down, in page units.
  virtual bool IsHorizontal() const;
};

// A page rectangle shown while the mouse is in the page area; the drag does not change it.
#pragma once

#include "editor/PageViewport.h"
#include "editor/ui/Puller.h"

class FixedBoxPuller : public Puller {
 public:
  /// The box in page units; the first point is (0, 0).
  FixedBoxPuller(PrintWindow* view, int left, int top, int right, int bottom);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
  const ViewRect& GetBox() const { return box; }

 private:
  ViewRect box;
};

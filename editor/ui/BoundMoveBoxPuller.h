// A page rectangle moved within bounds: the drag is cut so that the box stays inside them.
#pragma once

#include "editor/PageViewport.h"
#include "editor/ui/Puller.h"

class BoundMoveBoxPuller : public Puller {
 public:
  BoundMoveBoxPuller(PrintWindow* view, int left, int top, int right, int bottom, int boundsLeft,
                     int boundsTop, int boundsRight, int boundsBottom, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
  /// The drag so far in page units, kept in the bounds.
  void GetDragOffset(int& dx, int& dy) const;

 private:
  ViewRect box;
  ViewRect bounds;
};

// A box drawn by dragging: the rectangle between the pressed point and the pointer.
#pragma once

#include "editor/ui/Puller.h"

class BoxPuller : public Puller {
 public:
  BoxPuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
};

// A circle over a diameter from the pressed point to the pointer.
#pragma once

#include "editor/ui/Puller.h"

class CirclePuller : public Puller {
 public:
  CirclePuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
};

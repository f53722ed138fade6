// An ellipse centred on the pressed point, its radii reaching the pointer.
#pragma once

#include "editor/ui/Puller.h"

class EllipsePuller : public Puller {
 public:
  EllipsePuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
};

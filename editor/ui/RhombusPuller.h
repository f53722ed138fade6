// A rhombus through the middles of the sides of the dragged box.
#pragma once

#include "editor/ui/Puller.h"

class RhombusPuller : public Puller {
 public:
  RhombusPuller(PrintWindow* view, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
};

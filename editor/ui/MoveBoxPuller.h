// A page rectangle being moved: its outline follows the pointer pixel for pixel.
#pragma once

#include "editor/PageViewport.h"
#include "editor/ui/Puller.h"

class MoveBoxPuller : public Puller {
 public:
  MoveBoxPuller(PrintWindow* view, int left, int top, int right, int bottom, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  ViewRect box;
};

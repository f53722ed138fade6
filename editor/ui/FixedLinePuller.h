// A fixed segment shown while the mouse is in the page area.
#pragma once

#include "editor/ui/Puller.h"

class FixedLinePuller : public Puller {
 public:
  /// The segment in page units; the first point is (0, 0).
  FixedLinePuller(PrintWindow* view, int x1, int y1, int x2, int y2);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
  void GetLine(int& x1, int& y1, int& x2, int& y2) const;

 private:
  int line[4];
};

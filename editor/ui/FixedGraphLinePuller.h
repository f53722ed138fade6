// One piece of a figure, outlined in place while the mouse is in the page area.
#pragma once

#include "editor/ui/Puller.h"

class BaseGraph;

class FixedGraphLinePuller : public Puller {
 public:
  /// The first point is (0, 0).
  FixedGraphLinePuller(PrintWindow* view, BaseGraph* piece);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  BaseGraph* piece;
};

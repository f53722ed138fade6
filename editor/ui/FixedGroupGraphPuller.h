// A figure's outline in place, shown while the mouse is in the page area.
#pragma once

#include "editor/ui/Puller.h"

class GroupGraph;

class FixedGroupGraphPuller : public Puller {
 public:
  /// The first point is (0, 0).
  FixedGroupGraphPuller(PrintWindow* view, GroupGraph* figure);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  GroupGraph* figure;
};

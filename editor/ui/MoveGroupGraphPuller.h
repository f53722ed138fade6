// A figure being moved: its outline shifted by the drag in page units.
#pragma once

#include "editor/ui/Puller.h"

class GroupGraph;

class MoveGroupGraphPuller : public Puller {
 public:
  MoveGroupGraphPuller(PrintWindow* view, GroupGraph* figure, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  GroupGraph* figure;
};

// One handle of a figure's piece dragged while the piece takes the new shape; the handle is
// set back at the last point and when the tracker goes, so that the release step makes the
// change itself.
#pragma once

#include "editor/ui/Puller.h"

class BaseGraph;
class FontData;

class ChangeGraphShapePuller : public Puller {
 public:
  ChangeGraphShapePuller(PrintWindow* view, BaseGraph* piece, int handle, FontData* fonts, int x,
                         int y);
  ~ChangeGraphShapePuller() override;
  bool AddPoint(int x, int y) override;
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  void Restore();

  BaseGraph* piece;
  int handle;
  int startX = 0;
  int startY = 0;
  int lastX = 0;
  int lastY = 0;
  bool changed = false;
  FontData* fonts;
};

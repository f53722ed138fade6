// One piece of a figure moved while dragging, its joined neighbours following; the move is
// undone at the last point and when the tracker goes, so that the release step finds the
// figure as it was and records the move itself.
#pragma once

#include "editor/ui/Puller.h"

class BaseGraph;
class FontData;

class MoveGraphLinePuller : public Puller {
 public:
  MoveGraphLinePuller(PrintWindow* view, BaseGraph* piece, FontData* fonts, int x, int y);
  ~MoveGraphLinePuller() override;
  bool AddPoint(int x, int y) override;
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;

 private:
  void Undo();

  BaseGraph* piece;
  int appliedX = 0;
  int appliedY = 0;
  FontData* fonts;
};

// A page rectangle being scaled by the handle nearest the pressed point: the mouse pointer is
// put on the handle, and the handle's edges follow it.
#pragma once

#include "editor/PageViewport.h"
#include "editor/ui/Puller.h"

class ScaleBoxPuller : public Puller {
 public:
  ScaleBoxPuller(PrintWindow* view, int left, int top, int right, int bottom, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
  /// The scaled box in page units, left <= right and top <= bottom.
  void GetBoxEdges(int& left, int& top, int& right, int& bottom) const;
  /// The edges that follow the pointer (BoxEdge flags).
  int GetEdgeFlags() const { return edges; }

 private:
  int edges;
  ViewRect box;
};

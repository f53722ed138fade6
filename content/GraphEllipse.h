// A whole ellipse turned about its centre: the elliptic arc from 0 to 360 degrees.
#pragma once

#include <cstdint>

#include "content/GraphEllipseCurve.h"

class GraphEllipse : public GraphEllipseCurve {
 public:
  GraphEllipse(int cx, int cy, int rx, int ry, int rotation, ConnectGraph* owner, int width,
               int style, std::int32_t colour);

  int GetPointCount() const override { return 3; }
  /// 0 centre, 1 radii; any other index the rotation, a single number read back in both
  /// coordinates and set from x.
  void GetPoint(int index, int& x, int& y) const override;
  void SetPoint(int index, int x, int y) override;
  /// The nearest of the arc's handles, always reported as handle 1 (the radii).
  void NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const override;

 protected:
  GraphEllipse(int type, int cx, int cy, int rx, int ry, int rotation, ConnectGraph* owner,
               int width, int style, std::int32_t colour);
};

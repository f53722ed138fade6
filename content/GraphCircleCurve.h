// An arc of a circle: an elliptic arc with equal radii and no rotation.
#pragma once

#include <cstdint>

#include "content/GraphEllipseCurve.h"

class GraphCircleCurve : public GraphEllipseCurve {
 public:
  GraphCircleCurve(int cx, int cy, int radius, int start, int end, ConnectGraph* owner, int width,
                   int style, std::int32_t colour);

  int GetPointCount() const override { return 4; }
  /// 0 centre, 1 radius, 2 start angle; any other index the end angle. The radius and the
  /// angles are single numbers read back in both coordinates and set from x.
  void GetPoint(int index, int& x, int& y) const override;
  void SetPoint(int index, int x, int y) override;
};

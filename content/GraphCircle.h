// A whole circle: an ellipse with equal radii and no rotation.
#pragma once

#include <cstdint>

#include "content/GraphEllipse.h"

class GraphCircle : public GraphEllipse {
 public:
  GraphCircle(int cx, int cy, int radius, ConnectGraph* owner, int width, int style,
              std::int32_t colour);

  int GetPointCount() const override { return 2; }
  /// 0 centre; any other index the radius, a single number read back in both coordinates
  /// and set from x.
  void GetPoint(int index, int& x, int& y) const override;
  void SetPoint(int index, int x, int y) override;
};

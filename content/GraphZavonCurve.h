// The editor's three-click curve: a cubic Bezier whose two control points are one point. The
// curve is drawn toward that point and does not pass through it.
#pragma once

#include <cstdint>

#include "content/GraphBezierCurve.h"

class GraphZavonCurve : public GraphBezierCurve {
 public:
  GraphZavonCurve(int sx, int sy, int ex, int ey, int cx, int cy, ConnectGraph* owner, int width,
                  int style, std::int32_t colour);

  /// The device curve and a mark at the control point.
  void DrawOutline(GDI& gdi, int dx, int dy) const override;
  int GetPointCount() const override { return 3; }
  /// 0 start, 1 the control point; any other index the end.
  void GetPoint(int index, int& x, int& y) const override;
  /// Setting point 1 sets both control points.
  void SetPoint(int index, int x, int y) override;
  /// Handles 0 start, 1 control point, 2 end.
  void NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const override;
};

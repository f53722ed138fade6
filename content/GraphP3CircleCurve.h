// A circular arc through three points: from the start to the end by way of the pass point.
// Three points on one line (or a circle without a positive radius) make the straight line
// from start to end instead.
#pragma once

#include <cstdint>

#include "content/BaseGraph.h"

class GraphP3CircleCurve : public BaseGraph {
 public:
  GraphP3CircleCurve(int sx, int sy, int ex, int ey, int px, int py, ConnectGraph* owner, int width,
                     int style, std::int32_t colour);

  void Draw(GDI& gdi, int dx, int dy, int width, int style, std::int32_t colour, int* dashIndex,
            int* dashRest) const override;
  /// A mark at the pass point and the arc's polyline of every 2 degrees, or the line.
  void DrawOutline(GDI& gdi, int dx, int dy) const override;
  int GetPointCount() const override { return 3; }
  /// 0 start, 1 end; any other index the pass point.
  void GetPoint(int index, int& x, int& y) const override;
  void SetPoint(int index, int x, int y) override;
  void GetStart(int& x, int& y) const override;
  void GetEnd(int& x, int& y) const override;
  void SetStart(int x, int y) override;
  void SetEnd(int x, int y) override;
  bool HasFreeEnds() const override { return true; }
  void PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const override;
  /// Moves the three points and the centre; the circle is not computed again.
  void Move(int dx, int dy) override;
  int Distance(int x, int y) const override;
  /// Handles 0 start, 1 end, 2 pass point.
  void NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const override;
  void GetBounds(int& left, int& top, int& right, int& bottom) const override;

  /// The circle through the three points and whether the piece is an arc at all.
  void UpdateArc();
  bool IsArc() const { return arc; }
  void GetCircle(int& x, int& y, int& r, int& startAngle, int& endAngle) const;

 private:
  void UpdateLength();

  std::int16_t sx, sy, ex, ey, px, py;
  std::int16_t cx = 0, cy = 0, radius = 0, start = 0, end = 0;
  bool arc = false;
};

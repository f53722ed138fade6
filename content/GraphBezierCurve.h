// A cubic Bezier piece from its start to its end with two control points.
#pragma once

#include <cstdint>

#include "content/BaseGraph.h"

class GraphBezierCurve : public BaseGraph {
 public:
  GraphBezierCurve(int sx, int sy, int ex, int ey, int c1x, int c1y, int c2x, int c2y,
                   ConnectGraph* owner, int width, int style, std::int32_t colour);

  void Draw(GDI& gdi, int dx, int dy, int width, int style, std::int32_t colour, int* dashIndex,
            int* dashRest) const override;
  /// The device curve, a mark at control 1 and one at control 2.
  void DrawOutline(GDI& gdi, int dx, int dy) const override;
  int GetPointCount() const override { return 4; }
  /// 0 start, 1 control 1, 2 control 2; any other index the end.
  void GetPoint(int index, int& x, int& y) const override;
  void SetPoint(int index, int x, int y) override;
  void GetStart(int& x, int& y) const override;
  void GetEnd(int& x, int& y) const override;
  void SetStart(int x, int y) override;
  void SetEnd(int x, int y) override;
  bool HasFreeEnds() const override { return true; }
  /// Walks the 21-point polyline; the direction is the curve's derivative (times 400) at the
  /// first point of the segment reached.
  void PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const override;
  void Move(int dx, int dy) override;
  int Distance(int x, int y) const override;
  /// Handles 0 start, 1 control 1, 2 control 2, 3 end.
  void NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const override;
  void GetBounds(int& left, int& top, int& right, int& bottom) const override;

 protected:
  GraphBezierCurve(int type, int sx, int sy, int ex, int ey, int c1x, int c1y, int c2x, int c2y,
                   ConnectGraph* owner, int width, int style, std::int32_t colour);
  void SetControl1(int x, int y);
  void SetControl2(int x, int y);
  void DrawCurveOutline(GDI& gdi, int dx, int dy) const;
  void UpdateLength();

  std::int16_t sx, sy, ex, ey, c1x, c1y, c2x, c2y;
};

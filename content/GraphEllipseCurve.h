// An arc of an ellipse turned about its centre: centre, radii, start and end angle and the
// rotation, all whole numbers (degrees for the angles). Base of the circle arc and of the two
// closed types.
#pragma once

#include <cstdint>

#include "content/BaseGraph.h"

class GraphEllipseCurve : public BaseGraph {
 public:
  GraphEllipseCurve(int cx, int cy, int rx, int ry, int start, int end, int rotation,
                    ConnectGraph* owner, int width, int style, std::int32_t colour);

  void Draw(GDI& gdi, int dx, int dy, int width, int style, std::int32_t colour, int* dashIndex,
            int* dashRest) const override;
  /// A mark at the centre and the arc's polyline of every 20 degrees.
  void DrawOutline(GDI& gdi, int dx, int dy) const override;
  int GetPointCount() const override { return 5; }
  /// 0 centre, 1 radii, 2 start angle, 3 end angle; any other index the rotation. The
  /// angles and the rotation are single numbers read back in both coordinates and set from x.
  void GetPoint(int index, int& x, int& y) const override;
  void SetPoint(int index, int x, int y) override;
  /// The points at the start and the end angle.
  void GetStart(int& x, int& y) const override;
  void GetEnd(int& x, int& y) const override;
  /// The ends follow from the angles: no effect.
  void SetStart(int, int) override {}
  void SetEnd(int, int) override {}
  bool HasFreeEnds() const override { return false; }
  /// Walks the arc's points of every degree; the direction is the ellipse's tangent at the
  /// angle reached, in the direction of the arc.
  void PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const override;
  void Move(int dx, int dy) override;
  /// To the arc's points of every 18 degrees.
  int Distance(int x, int y) const override;
  /// Handle 2 the start angle, 3 the end angle, 1 the radii (the arc itself); no points.
  void NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const override;
  void GetBounds(int& left, int& top, int& right, int& bottom) const override;

  /// The walk of PointAt on any arc of an ellipse.
  static void PointAtAlongArc(int cx, int cy, int rx, int ry, int start, int end, int rotation,
                              int distance, int& x, int& y, float* dirX, float* dirY);

 protected:
  GraphEllipseCurve(int type, int cx, int cy, int rx, int ry, int start, int end, int rotation,
                    ConnectGraph* owner, int width, int style, std::int32_t colour);
  void SetCentre(int x, int y);
  void SetRadii(int x, int y);
  void SetStartAngle(int angle);
  void SetEndAngle(int angle);
  void SetRotation(int angle);
  void UpdateLength();

  std::int16_t cx, cy, rx, ry, start, end, rotation;
};

// A straight piece from its start to its end.
#pragma once

#include <cstdint>

#include "content/BaseGraph.h"

class GraphLine : public BaseGraph {
 public:
  GraphLine(int x1, int y1, int x2, int y2, ConnectGraph* owner, int width, int style,
            std::int32_t colour);

  void Draw(GDI& gdi, int dx, int dy, int width, int style, std::int32_t colour, int* dashIndex,
            int* dashRest) const override;
  void DrawOutline(GDI& gdi, int dx, int dy) const override;
  int GetPointCount() const override { return 2; }
  /// 0 the start; any other index the end.
  void GetPoint(int index, int& x, int& y) const override;
  void SetPoint(int index, int x, int y) override;
  void GetStart(int& x, int& y) const override;
  void GetEnd(int& x, int& y) const override;
  void SetStart(int x, int y) override;
  void SetEnd(int x, int y) override;
  bool HasFreeEnds() const override { return true; }
  void PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const override;
  void Move(int dx, int dy) override;
  int Distance(int x, int y) const override;
  /// Handles 0 start, 1 end.
  void NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const override;
  void GetBounds(int& left, int& top, int& right, int& bottom) const override;

  /// The point along the segment from start to end; the direction is end minus start.
  static void PointAtAlongLine(int x1, int y1, int x2, int y2, int distance, int& x, int& y,
                               float* dirX, float* dirY);

 private:
  void UpdateLength();

  std::int16_t x1, y1, x2, y2;
};

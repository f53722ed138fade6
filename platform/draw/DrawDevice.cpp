// The shared part of the drawing devices.
#include "platform/draw/DrawDevice.h"

namespace platform {

void DrawDevice::Polygon(std::span<const Point> points) {
  const int count = static_cast<int>(points.size());
  PolyPolygon(points, std::span<const int>(&count, 1));
}

}  // namespace platform

/*
 * Turns a horizontal ruling's extent and position into a segment.
 */
#include "content/TableHLine.h"

void TableHLine::GetSegment(int& x1, int& y1, int& x2, int& y2) const {
  int low = 0, high = 0;
  GetExtent(low, high);
  x1 = low;
  y1 = GetPosition();
  x2 = high;
  y2 = GetPosition();
}

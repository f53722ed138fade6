/*
 * Builds a vertical ruling's segment from its position and extent.
 */
#include "content/TableVLine.h"

void TableVLine::GetSegment(int& x1, int& y1, int& x2, int& y2) const {
  int low = 0, high = 0;
  GetExtent(low, high);
  x1 = GetPosition();
  y1 = low;
  x2 = GetPosition();
  y2 = high;
}

// Both rulings as they lie.
#include "editor/ui/TableTwoLineDistancePuller.h"

#include "content/BaseTableHVLine.h"
#include "render/GDI.h"

TableTwoLineDistancePuller::TableTwoLineDistancePuller(PrintWindow* view, BaseTableHVLine* first,
                                                       BaseTableHVLine* second)
    : Puller(view, 0, 0, 2), rulings{first, second} {}

void TableTwoLineDistancePuller::DrawShape(GDI& gdi, int /*n*/, const int* /*xs*/,
                                           const int* /*ys*/) {
  for (const BaseTableHVLine* ruling : rulings) {
    int x1, y1, x2, y2;
    ruling->GetSegment(x1, y1, x2, y2);
    gdi.Line(gdi.ToDeviceX(x1), gdi.ToDeviceY(y1), gdi.ToDeviceX(x2), gdi.ToDeviceY(y2));
  }
}

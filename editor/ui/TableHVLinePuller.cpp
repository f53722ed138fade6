// The new ruling from an existing one.
#include "editor/ui/TableHVLinePuller.h"

#include "content/BaseTableHVLine.h"
#include "render/GDI.h"

TableHVLinePuller::TableHVLinePuller(PrintWindow* view, BaseTableHVLine* verticalRuling,
                                     BaseTableHVLine* horizontalRuling, int x, int y)
    : HVLinePuller(view, x, y), vertical(verticalRuling), horizontal(horizontalRuling) {}

bool TableHVLinePuller::IsHorizontal() const {
  if (vertical == nullptr) return false;
  if (horizontal == nullptr) return true;
  return HVLinePuller::IsHorizontal();
}

void TableHVLinePuller::GetRulings(BaseTableHVLine*& verticalRuling,
                                   BaseTableHVLine*& horizontalRuling) const {
  verticalRuling = vertical;
  horizontalRuling = horizontal;
}

void TableHVLinePuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  if (IsHorizontal()) {
    gdi.Line(gdi.ToDeviceX(vertical->GetPosition()), ys[0], xs[1], ys[0]);
  } else {
    gdi.Line(xs[0], gdi.ToDeviceY(horizontal->GetPosition()), xs[0], ys[1]);
  }
}

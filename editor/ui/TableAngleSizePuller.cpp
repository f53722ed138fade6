// The corner radius measured from the nearest table corner.
#include "editor/ui/TableAngleSizePuller.h"

#include <cmath>

#include "content/Table.h"
#include "render/GDI.h"

TableAngleSizePuller::TableAngleSizePuller(PrintWindow* view, Table* table, int x, int y)
    : FixedTablePuller(view, table, x, y) {
  int left, top, right, bottom;
  table->GetRect(left, top, right, bottom);
  const int corner = table->NearestCorner(ToLogicalX(x), ToLogicalY(y));
  cornerX = corner == Table::kTopRight || corner == Table::kBottomRight ? right : left;
  cornerY = corner == Table::kBottomLeft || corner == Table::kBottomRight ? bottom : top;
}

int TableAngleSizePuller::GetRadius() const {
  if (!HasPoints()) return 0;
  const double dx = ToLogicalX(PointX(1)) - cornerX;
  const double dy = ToLogicalY(PointY(1)) - cornerY;
  return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

void TableAngleSizePuller::DrawShape(GDI& gdi, int /*n*/, const int* /*xs*/, const int* /*ys*/) {
  DrawTable(gdi, 0, 0, GetRadius());
}

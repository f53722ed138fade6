// Spacing selected rulings evenly from an anchor ruling, and moving the labelled rulings to one
// position: the form editor marks the rulings with number labels and places them together.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "content/Table.h"

namespace {

/// A position a ruling can hold: computed wider, it would wrap around in the 16-bit field.
int Representable(std::int64_t position) {
  return static_cast<int>(std::clamp<std::int64_t>(position,
                                                   std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}

void Distribute(Table& table, bool horizontal, int x1, int y1, int x2, int y2, int step,
                FontData* fonts) {
  const std::vector<BaseTableHVLine*> order = table.GridOrder(horizontal);
  std::size_t anchorAt = order.size();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (!order[i]->LiesInRect(x1, y1, x2, y2)) continue;
    if (anchorAt == order.size())
      anchorAt = i;
    else
      order[i]->SetNumberLabel(1);
  }
  if (anchorAt == order.size()) return;
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
  table.GetBorderLines(left, top, right, bottom);
  // A labelled far border moves with the others wherever the step takes it: the table grows.
  const BaseTableHVLine* far = horizontal ? static_cast<BaseTableHVLine*>(bottom) : right;
  const bool unlimited = far->GetNumberLabel() != 0;
  const int anchor = order[anchorAt]->GetPosition();
  std::int64_t row = 1;
  bool rowEmpty = true;
  int low = 0;
  int high = 0;
  for (std::size_t i = anchorAt; i < order.size(); ++i) {
    BaseTableHVLine* line = order[i];
    if (line->GetNumberLabel() == 0) continue;
    int a = 0, b = 0;
    line->GetExtent(a, b);
    // Rulings side by side share a row; one that overlaps the row starts the next.
    if (!rowEmpty && a < high && b > low) {
      ++row;
      rowEmpty = true;
    }
    low = rowEmpty ? a : std::min(low, a);
    high = rowEmpty ? b : std::max(high, b);
    rowEmpty = false;
    line->SetNumberLabel(0);
    int position =
        step < 0 ? anchor : Representable(anchor + static_cast<std::int64_t>(step) * row);
    if (!unlimited) {
      int lowest = 0, highest = 0;
      table.GetLineLimits(line, lowest, highest);
      position = std::min(std::max(position, lowest), highest);
    }
    line->SetPosition(position);
  }
  table.SplitCellsByLines(fonts);
  table.RepairCells(fonts);
  table.RelayoutCells(fonts);
}

}  // namespace

void Table::DistributeHLines(int x1, int y1, int x2, int y2, int step, FontData* fonts) {
  Distribute(*this, true, x1, y1, x2, y2, step, fonts);
}

void Table::DistributeVLines(int x1, int y1, int x2, int y2, int step, FontData* fonts) {
  Distribute(*this, false, x1, y1, x2, y2, step, fonts);
}

void Table::SnapNumberedLines(int position, FontData* fonts) {
  for (LinkList* list : {&hLines, &vLines}) {
    for (Object* o = list->First(); o != nullptr; o = list->Next(o)) {
      auto* line = static_cast<BaseTableHVLine*>(o);
      if (line->GetNumberLabel() == 0) continue;
      int low = 0, high = 0;
      GetLineLimits(line, low, high);
      line->SetPosition(std::min(std::max(position, low), high));
    }
  }
  SplitCellsByLines(fonts);
  RepairCells(fonts);
  RelayoutCells(fonts);
}

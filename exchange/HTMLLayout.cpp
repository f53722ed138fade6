// The grids of the HTML export: edge lists, the occupancy of grid cells, and the placement
// that cuts a later item away from the cells earlier items took.
#include <algorithm>
#include <cstdlib>

#include "base/LinkList.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "exchange/HTML.h"

// Neighbouring edges end up more than the tolerance apart. With 100 and 300 in the list, 115 is
// dropped as the edge 100, while 130 goes in between them.
void HTML::AddEdge(EdgeList& list, int position) {
  auto at = list.begin();
  for (; at != list.end(); ++at) {
    if (std::abs(at->position - position) <= kEdgeTolerance) return;
    if (at->position > position) break;
  }
  list.insert(at, IntData(position));
}

// The lowest match wins: with edges 100 and 130, position 115 gives index 0. A result of 0 may
// also mean that nothing matched, so positions should come from the coordinates the edges were
// built from.
int HTML::FindEdgeIndex(const EdgeList& list, int position) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (std::abs(list[i].position - position) <= kEdgeTolerance) return static_cast<int>(i);
  }
  return 0;
}

// PlaceItems passes the numbers of edges, one more than the cells each way, so the last column and
// row stay free.
void HTML::ClearGrid(int columns, int rows) {
  gridColumns = columns;
  gridRows = rows;
  occupied.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
}

bool HTML::IsOccupied(int column, int row) const {
  if (column < 0 || row < 0 || column >= gridColumns || row >= gridRows) return false;
  // Stored column by column: with 4 rows, column 2 and row 1 lie at 2 * 4 + 1 = 9. Place marks
  // cells with the same formula.
  return occupied[static_cast<std::size_t>(column) * gridRows + row] != 0;
}

HTML::Span HTML::ToSpan(int x1, int y1, int x2, int y2, const EdgeList& xEdges,
                        const EdgeList& yEdges) const {
  return {FindEdgeIndex(xEdges, x1), FindEdgeIndex(yEdges, y1), FindEdgeIndex(xEdges, x2),
          FindEdgeIndex(yEdges, y2)};
}

// Each pass finds one occupied cell in the span and cuts the span to one side of it, until the
// span is free or empty. Every cut removes at least the cell found, so the loop ends. Right and
// bottom are exclusive.
bool HTML::Place(Span& s) {
  for (;;) {
    // Also catches an item whose opposite sides fell on the same edge.
    if (s.left >= s.right || s.top >= s.bottom) return false;
    int c = -1;
    int r = -1;
    for (int column = s.left; column < s.right && c < 0; ++column) {
      for (int row = s.top; row < s.bottom; ++row) {
        if (IsOccupied(column, row)) {
          c = column;
          r = row;
          break;
        }
      }
    }
    if (c < 0) break;
    int runRight = c;
    while (runRight < gridColumns - 1 && IsOccupied(runRight, r)) ++runRight;
    int runBottom = r;
    while (runBottom < gridRows - 1 && IsOccupied(c, runBottom)) ++runBottom;
    // The sizes of the strips left on each side, in grid cells and not in units of length. For
    // columns 0 to 4 and rows 0 to 2 with columns 0 and 1 taken in both rows, toRight is 2 and the
    // others are 0, so left becomes 2 and columns 2 and 3 remain.
    const int toRight = s.right - runRight;
    const int toLeft = c - s.left;
    const int below = s.bottom - runBottom;
    const int above = r - s.top;
    if (above > toRight && above > toLeft && above > below) {
      s.bottom = r;
    } else if (below > std::max(toLeft, toRight)) {
      s.top = runBottom;
    } else if (toLeft > toRight) {
      s.right = c;
    } else {
      s.left = runRight;
    }
  }
  for (int column = s.left; column < s.right; ++column) {
    for (int row = s.top; row < s.bottom; ++row) {
      occupied[static_cast<std::size_t>(column) * gridRows + row] = 1;
    }
  }
  return true;
}

namespace {

// Items ordered by top, then left, equal keys keeping their order.
template <class T>
void SortByPosition(std::vector<T*>& items) {
  std::stable_sort(items.begin(), items.end(), [](T* a, T* b) {
    int ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
    a->GetRect(ax1, ay1, ax2, ay2);
    b->GetRect(bx1, by1, bx2, by2);
    return ay1 != by1 ? ay1 < by1 : ax1 < bx1;
  });
}

// Placed items ordered by row, then column, equal keys keeping placement order.
template <class T>
void SortByGrid(std::vector<std::unique_ptr<T>>& placed) {
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    return a->row != b->row ? a->row < b->row : a->column < b->column;
  });
}

}  // namespace

template <class Placed, class Item>
std::vector<std::unique_ptr<Placed>> HTML::PlaceItems(std::vector<Item*> order,
                                                      const EdgeList& xEdges,
                                                      const EdgeList& yEdges) {
  ClearGrid(static_cast<int>(xEdges.size()), static_cast<int>(yEdges.size()));
  // Placement order decides who keeps a contested cell: the upper, then the left item takes its
  // full span and later ones are cut.
  SortByPosition(order);
  std::vector<std::unique_ptr<Placed>> placed;
  for (Item* item : order) {
    int x1, y1, x2, y2;
    item->GetRect(x1, y1, x2, y2);
    Span s = ToSpan(x1, y1, x2, y2, xEdges, yEdges);
    // An item with nothing left after the cuts is left out of the result.
    if (!Place(s)) continue;
    // The row span is passed before the column span, as the constructors of the placed items take
    // them.
    placed.push_back(
        std::make_unique<Placed>(s.left, s.top, s.bottom - s.top, s.right - s.left, item));
  }
  // A cut can move an item's first row or column, so the order of placement need not be the grid
  // order that WriteGrid relies on.
  SortByGrid(placed);
  return placed;
}

std::vector<std::unique_ptr<HTMLTable>> HTML::LayoutPage(const std::vector<Table*>& tables,
                                                         const EdgeList& xEdges,
                                                         const EdgeList& yEdges) {
  return PlaceItems<HTMLTable>(tables, xEdges, yEdges);
}

std::vector<std::unique_ptr<HTMLFrame>> HTML::LayoutTable(Table& table, const EdgeList& xEdges,
                                                          const EdgeList& yEdges) {
  // The placed items point to the table's own cells, so the table must not rebuild them while the
  // layout is in use.
  std::vector<TableFrame*> cells;
  LinkList& list = table.GetCells();
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    cells.push_back(static_cast<TableFrame*>(o));
  }
  return PlaceItems<HTMLFrame>(cells, xEdges, yEdges);
}

// Building the grid: new rulings, diagonals and cells, splitting a box into rows and columns,
// the cells of areas that have none, and copying a whole table.
#include <algorithm>
#include <array>
#include <functional>
#include <new>
#include <vector>

#include "base/Error.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"

namespace {

// Both ends count as covered: a ruling from 0 to 100 covers 20 to 100, but not 20 to 101.
bool Covers(BaseTableHVLine* line, int low, int high) {
  int a = 0, b = 0;
  line->GetExtent(a, b);
  return a <= low && b >= high;
}

/// Gives the new ruling its look and ends and appends it to the list; false (the ruling
/// deleted) when it was not made or cannot be listed.
template <class Ruling, class End>
bool AddRuling(Ruling* line, End* a, End* b, int width, int style, std::int32_t colour,
               LinkList& lines) {
  // The callers allocate with a non-throwing new and pass the result straight in, so a failed
  // allocation is reported here for both kinds of ruling.
  if (line == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  line->SetWidth(width);
  line->SetStyle(style);
  line->SetColor(colour);
  line->SetEnds(a, b);
  // Once appended the ruling belongs to the list; until then it is this function's to delete, so
  // the caller must not touch the pointer after false.
  if (!lines.Append(line)) {
    delete line;
    return false;
  }
  return true;
}

}  // namespace

// The first two entries of each list are the border rulings, so the sort takes the entries from
// index 2 on and the borders are put at the two ends whatever their positions. A list of top 0,
// bottom 300, 200, 100 comes out as 0, 100, 200, 300. Inner rulings at equal positions keep their
// list order.
std::vector<BaseTableHVLine*> Table::GridOrder(bool horizontal) {
  LinkList& list = horizontal ? hLines : vLines;
  std::vector<BaseTableHVLine*> inner;
  for (Object* o = list.At(2); o != nullptr; o = list.Next(o))
    inner.push_back(static_cast<BaseTableHVLine*>(o));
  std::stable_sort(inner.begin(), inner.end(), [](BaseTableHVLine* a, BaseTableHVLine* b) {
    return a->GetPosition() < b->GetPosition();
  });
  std::vector<BaseTableHVLine*> order;
  order.push_back(horizontal ? static_cast<BaseTableHVLine*>(&top) : &left);
  order.insert(order.end(), inner.begin(), inner.end());
  order.push_back(horizontal ? static_cast<BaseTableHVLine*>(&bottom) : &right);
  return order;
}

// The ruling runs between two different vertical rulings. It is listed with its ends set before
// the join and the cell pass, since both work on the table's rulings. SplitRect passes null fonts
// here and runs the cell pass itself with the real ones.
bool Table::AddHLine(int y, TableVLine* a, TableVLine* b, int width, int style, std::int32_t colour,
                     FontData* fonts) {
  if (a == nullptr || b == nullptr || a == b) return false;
  auto* line = new (std::nothrow) TableHLine(this, y);
  if (!AddRuling(line, a, b, width, style, colour, hLines)) return false;
  // A ruling laid over a collinear one becomes one ruling with it.
  JoinCollinearPieces(fonts, line);
  SplitCellsByLines(fonts);
  return true;
}

bool Table::AddVLine(int x, TableHLine* a, TableHLine* b, int width, int style, std::int32_t colour,
                     FontData* fonts) {
  if (a == nullptr || b == nullptr || a == b) return false;
  auto* line = new (std::nothrow) TableVLine(this, x);
  if (!AddRuling(line, a, b, width, style, colour, vLines)) return false;
  // A ruling laid over a collinear one becomes one ruling with it.
  JoinCollinearPieces(fonts, line);
  SplitCellsByLines(fonts);
  return true;
}

// Each corner is a vertical and a horizontal ruling, and the two corners must differ in both. A
// diagonal that already joins the same corners, in either direction, counts as success and keeps
// its old look; the opposite diagonal of the same box, v1 with h2 to v2 with h1, is a different
// one.
bool Table::AddDLine(TableVLine* v1, TableHLine* h1, TableVLine* v2, TableHLine* h2, int width,
                     int style, std::int32_t colour) {
  if (v1 == nullptr || h1 == nullptr || v2 == nullptr || h2 == nullptr || v1 == v2 || h1 == h2)
    return false;
  for (Object* o = dLines.First(); o != nullptr; o = dLines.Next(o)) {
    TableVLine* a = nullptr;
    TableHLine* b = nullptr;
    TableVLine* c = nullptr;
    TableHLine* d = nullptr;
    static_cast<TableDLine*>(o)->GetCorners(a, b, c, d);
    if ((a == v1 && b == h1 && c == v2 && d == h2) || (a == v2 && b == h2 && c == v1 && d == h1))
      return true;
  }
  auto* line = new (std::nothrow) TableDLine(this);
  if (line == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  line->SetWidth(width);
  line->SetStyle(style);
  line->SetColor(colour);
  line->SetCorners(v1, h1, v2, h2);
  if (!dLines.Append(line)) {
    delete line;
    return false;
  }
  return true;
}

// The list owns the new cell and the returned pointer is only for use. Nothing here looks for a
// cell with the same bounds; RebuildCells makes that check before it calls.
TableFrame* Table::AddCell(TableVLine* l, TableHLine* t, TableVLine* r, TableHLine* b) {
  auto* cell = new (std::nothrow) TableFrame(this, l, t, r, b);
  if (cell == nullptr) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  if (!cells.Append(cell)) {
    delete cell;
    return nullptr;
  }
  return cell;
}

// The cursor is cleared first, as it would otherwise go on pointing at a cell that has left the
// list.
void Table::RemoveCell(TableFrame* cell) {
  if (cell == namedCursor) namedCursor = nullptr;
  cells.Delete(cell);
}

// Membership in the table's lists is tested before any position is read from the rulings.
bool Table::CanSplit(TableVLine* v1, TableHLine* h1, TableVLine* v2, TableHLine* h2) {
  for (BaseTableHVLine* line :
       {static_cast<BaseTableHVLine*>(v1), static_cast<BaseTableHVLine*>(v2)})
    if (line == nullptr || vLines.IndexOf(line) < 0) return false;
  for (BaseTableHVLine* line :
       {static_cast<BaseTableHVLine*>(h1), static_cast<BaseTableHVLine*>(h2)})
    if (line == nullptr || hLines.IndexOf(line) < 0) return false;
  if (v1 == v2 || h1 == h2) return false;
  // Different rulings can share a position, such as the pieces of a split one, and would enclose a
  // box without width or height.
  if (v1->GetPosition() == v2->GetPosition() || h1->GetPosition() == h2->GetPosition())
    return false;
  const int xmin = std::min(v1->GetPosition(), v2->GetPosition());
  const int xmax = std::max(v1->GetPosition(), v2->GetPosition());
  const int ymin = std::min(h1->GetPosition(), h2->GetPosition());
  const int ymax = std::max(h1->GetPosition(), h2->GetPosition());
  // Each side must run the whole length of the box: for x 0 to 200 and y 0 to 100, both horizontal
  // rulings have to span at least 0 to 200.
  return Covers(v1, ymin, ymax) && Covers(v2, ymin, ymax) && Covers(h1, xmin, xmax) &&
         Covers(h2, xmin, xmax);
}

// A count of 1 or less leaves that direction undivided. False after the first check can still mean
// that some rulings were added; they stay in the table.
bool Table::SplitRect(TableVLine* v1, TableHLine* h1, TableVLine* v2, TableHLine* h2, int rows,
                      int columns, int width, int style, std::int32_t colour, FontData* fonts) {
  if (!CanSplit(v1, h1, v2, h2)) return false;
  if (rows <= 1 && columns <= 1) return true;
  const int xmin = std::min(v1->GetPosition(), v2->GetPosition());
  const int xmax = std::max(v1->GetPosition(), v2->GetPosition());
  const int ymin = std::min(h1->GetPosition(), h2->GetPosition());
  const int ymax = std::max(h1->GetPosition(), h2->GetPosition());
  bool ok = true;
  // Each ruling is added without the cell pass; the cells are split once at the end.
  for (int i = 1; i < rows && ok; ++i)
    ok = AddHLine(ymin + i * (ymax - ymin) / rows, v1, v2, width, style, colour, nullptr);
  // Kept apart from the rows' result, so the columns are still tried when a row ruling could not
  // be added.
  bool across = true;
  for (int j = 1; j < columns && across; ++j)
    across = AddVLine(xmin + j * (xmax - xmin) / columns, h1, h2, width, style, colour, nullptr);
  // Runs after a failure too, so that the cells follow the rulings that were added.
  SplitCellsByLines(fonts);
  return ok && across;
}

// Adds cells only where an area has none; existing cells keep their contents. Each horizontal
// ruling is taken as a top edge, neighbouring verticals that go down from it as the sides, and the
// nearest lower ruling that spans both sides as the bottom. On false the cells added so far
// remain.
bool Table::RebuildCells() {
  const std::vector<BaseTableHVLine*> hs = GridOrder(true);
  const std::vector<BaseTableHVLine*> vs = GridOrder(false);
  // The bounding rulings of the cells there were, sorted: a form's table has thousands of
  // cells, and a walk over all of them for each area made a rebuild quadratic.
  using Bounds = std::array<const BaseTableHVLine*, 4>;
  std::vector<Bounds> before;
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
    std::array<TableVLine*, 2> sides{};
    std::array<TableHLine*, 2> ends{};
    static_cast<TableFrame*>(o)->GetBoundLines(sides[0], ends[0], sides[1], ends[1]);
    // Left, top, right, bottom: the lookup below builds its key in the same order.
    before.push_back({sides[0], ends[0], sides[1], ends[1]});
  }
  // The built-in < gives no dependable order for pointers to unrelated objects, but std::less
  // does. The sort and the binary search must share this order.
  const auto order = [](const Bounds& a, const Bounds& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        std::less<const BaseTableHVLine*>());
  };
  std::sort(before.begin(), before.end(), order);
  const auto existed = [&](BaseTableHVLine* l, BaseTableHVLine* t, BaseTableHVLine* r,
                           BaseTableHVLine* b) {
    return std::binary_search(before.begin(), before.end(), Bounds{l, t, r, b}, order);
  };
  // Leaves the horizontal ruling at y downward.
  const auto leavesDown = [](BaseTableHVLine* v, int y) {
    int y1 = 0, y2 = 0;
    v->GetExtent(y1, y2);
    // The lower end is excluded: a vertical from 0 to 100 leaves rulings at 0 and 50 downward, but
    // not one at 100, where it stops.
    return y1 <= y && y < y2;
  };
  for (std::size_t hi = 0; hi < hs.size(); ++hi) {
    BaseTableHVLine* h = hs[hi];
    const int y = h->GetPosition();
    int hx1 = 0, hx2 = 0;
    h->GetExtent(hx1, hx2);
    BaseTableHVLine* endLow = nullptr;
    BaseTableHVLine* endHigh = nullptr;
    h->GetEnds(endLow, endHigh);
    // Starting at the ruling's own low end passes over verticals that come before it. If that end
    // is not in the grid, the loop does not run.
    auto at = std::find(vs.begin(), vs.end(), endLow);
    while (at != vs.end()) {
      at = std::find_if(at, vs.end(), [&](BaseTableHVLine* v) { return leavesDown(v, y); });
      if (at == vs.end()) break;
      BaseTableHVLine* l = *at;
      auto next =
          std::find_if(at + 1, vs.end(), [&](BaseTableHVLine* v) { return leavesDown(v, y); });
      // Past the ruling's high end it no longer forms the top edge, so the rest of the row is left
      // to other rulings.
      if (next == vs.end() || (*next)->GetPosition() > hx2) break;
      BaseTableHVLine* r = *next;
      int a = 0, lb = 0, rb = 0;
      l->GetExtent(a, lb);
      r->GetExtent(a, rb);
      // The bottom can lie no lower than the shorter side reaches: with sides ending at 300 and
      // 200, a ruling at 250 is not considered.
      const int limit = std::min(lb, rb);
      for (std::size_t bi = hi + 1; bi < hs.size(); ++bi) {
        BaseTableHVLine* b = hs[bi];
        if (b->GetPosition() > limit) break;
        // A piece of a split ruling at the same height bounds no area.
        if (b->GetPosition() == y) continue;
        // A ruling that stops short of either side does not close the area, so the search goes on
        // downward.
        if (!Covers(b, l->GetPosition(), r->GetPosition())) continue;
        // Cells added in this pass need no lookup, because each pair of top ruling and left side
        // comes up only once.
        if (!existed(l, h, r, b) &&
            AddCell(static_cast<TableVLine*>(l), static_cast<TableHLine*>(h),
                    static_cast<TableVLine*>(r), static_cast<TableHLine*>(b)) == nullptr)
          return false;
        // The first closing ruling ends the search even when the cell existed; going on would add
        // taller cells over it.
        break;
      }
      // The right side of this area is the left side of the next.
      at = next;
    }
  }
  return true;
}

bool Table::CopyFrom(Table& other, FontData* fonts) {
  if (&other == this) return true;
  if (!CopyUnlaidFrom(other)) return false;
  RelayoutCells(fonts);
  return true;
}

// The copy goes in order of dependence: rulings first, then their ends, then the diagonals and
// cells that refer to them. The old contents are gone before anything can fail, so false leaves a
// partly filled table. Copying a table onto itself must return early, or the deletion would
// destroy the source.
bool Table::CopyUnlaidFrom(Table& other) {
  if (&other == this) return true;
  DeleteContents();
  borderStyle = other.borderStyle;
  cornerFlags = other.cornerFlags;
  cornerRadius = other.cornerRadius;
  flags = other.flags;
  // The borders are members of the table and are copied in place, which is why the list copy below
  // starts at index 2.
  top.CopyFrom(&other.top);
  bottom.CopyFrom(&other.bottom);
  left.CopyFrom(&other.left);
  right.CopyFrom(&other.right);
  for (bool horizontal : {true, false}) {
    LinkList& from = horizontal ? other.hLines : other.vLines;
    LinkList& to = horizontal ? hLines : vLines;
    for (Object* o = from.At(2); o != nullptr; o = from.Next(o)) {
      BaseTableHVLine* copy =
          horizontal ? static_cast<BaseTableHVLine*>(new (std::nothrow) TableHLine(this))
                     : new (std::nothrow) TableVLine(this);
      if (copy == nullptr) {
        PostError(ERR_NO_MEMORY);
        return false;
      }
      copy->CopyFrom(static_cast<BaseTableHVLine*>(o));
      if (!to.Append(copy)) {
        delete copy;
        return false;
      }
    }
  }
  // Ends, corners and bounding rulings by their indices in the other table's lists.
  for (bool horizontal : {true, false}) {
    LinkList& from = horizontal ? other.hLines : other.vLines;
    LinkList& to = horizontal ? hLines : vLines;
    LinkList& otherEnds = horizontal ? other.vLines : other.hLines;
    LinkList& ends = horizontal ? vLines : hLines;
    // Both lists are walked in step from the first entry, so the borders get their ends too. This
    // relies on the copies having been appended in the source's order.
    for (Object *o = from.First(), *c = to.First(); o != nullptr;
         o = from.Next(o), c = to.Next(c)) {
      BaseTableHVLine* a = nullptr;
      BaseTableHVLine* b = nullptr;
      static_cast<BaseTableHVLine*>(o)->GetEnds(a, b);
      // An end at index 3 of the other table's list becomes the ruling at index 3 of this one. It
      // takes a second pass because a horizontal ruling ends on verticals, which are not there
      // while the horizontals are being copied.
      Object* ea = ends.At(otherEnds.IndexOf(a));
      Object* eb = ends.At(otherEnds.IndexOf(b));
      if (ea == nullptr || eb == nullptr) return false;
      static_cast<BaseTableHVLine*>(c)->SetEnds(static_cast<BaseTableHVLine*>(ea),
                                                static_cast<BaseTableHVLine*>(eb));
    }
  }
  const auto v = [&](Object* line) {
    return static_cast<TableVLine*>(vLines.At(other.vLines.IndexOf(line)));
  };
  const auto h = [&](Object* line) {
    return static_cast<TableHLine*>(hLines.At(other.hLines.IndexOf(line)));
  };
  for (Object* o = other.dLines.First(); o != nullptr; o = other.dLines.Next(o)) {
    auto* from = static_cast<TableDLine*>(o);
    TableVLine* v1 = nullptr;
    TableHLine* h1 = nullptr;
    TableVLine* v2 = nullptr;
    TableHLine* h2 = nullptr;
    from->GetCorners(v1, h1, v2, h2);
    if (v(v1) == nullptr || h(h1) == nullptr || v(v2) == nullptr || h(h2) == nullptr) return false;
    auto* copy = new (std::nothrow) TableDLine(this);
    if (copy == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    copy->CopyFrom(from);
    // Set after the copy, so that the corners are rulings of this table and not of the other.
    copy->SetCorners(v(v1), h(h1), v(v2), h(h2));
    if (!dLines.Append(copy)) {
      delete copy;
      return false;
    }
  }
  for (Object* o = other.cells.First(); o != nullptr; o = other.cells.Next(o)) {
    auto* from = static_cast<TableFrame*>(o);
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    from->GetBoundLines(l, t, r, b);
    if (v(l) == nullptr || h(t) == nullptr || v(r) == nullptr || h(b) == nullptr) return false;
    TableFrame* copy = AddCell(v(l), h(t), v(r), h(b));
    // The cell is already in the list when its contents are copied, so a failure here leaves it to
    // the table and nothing is deleted.
    if (copy == nullptr || !copy->CopyFrom(*from)) return false;
  }
  return true;
}

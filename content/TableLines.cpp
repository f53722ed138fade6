// Line attributes of rulings, carried around rounded corners, and the moves that keep the grid's
// structure: moving one ruling within its limits, stretching, moving and scaling the table.
#include <algorithm>

#include "content/Table.h"
#include "content/TableDLine.h"

namespace {

/// The borders that share a rounded corner with the ruling.
template <class Apply>
void AroundCorners(Table& table, BaseTableLine* line, Apply apply) {
  // Each corner is listed twice, once from either border, so the lookup works both ways. A ruling
  // that is no border matches no entry, and apply is not called.
  TableVLine* l = nullptr;
  TableHLine* t = nullptr;
  TableVLine* r = nullptr;
  TableHLine* b = nullptr;
  table.GetBorderLines(l, t, r, b);
  const int corners = table.GetCornerFlags();
  const struct {
    BaseTableLine* from;
    int corner;
    BaseTableLine* to;
  } pairs[] = {{l, Table::kTopLeft, t},     {l, Table::kBottomLeft, b}, {r, Table::kTopRight, t},
               {r, Table::kBottomRight, b}, {t, Table::kTopLeft, l},    {b, Table::kBottomLeft, l},
               {t, Table::kTopRight, r},    {b, Table::kBottomRight, r}};
  for (const auto& p : pairs)
    if (p.from == line && (corners & p.corner) != 0) apply(p.to);
}

}  // namespace

// A shown border at a rounded corner is left alone, while showing one is not restricted. Width 0
// is treated as not visible whatever the flag says, so such a ruling is shown with width 3, which
// SetLineWidth also takes round the corners.
void Table::ToggleHidden(BaseTableLine* line) {
  if (!line->IsHidden()) {
    bool rounded = false;
    AroundCorners(*this, line, [&rounded](BaseTableLine*) { rounded = true; });
    if (rounded) return;
  }
  if (line->GetWidth() == 0) {
    line->SetHidden(false);
    SetLineWidth(line, 3);
    return;
  }
  line->SetHidden(!line->IsHidden());
}

// Walks round the borders through rounded corners. The value is stored before the neighbours are
// called, since they call back and the equality test is what ends the recursion. With four rounded
// corners, top goes on to left, then bottom, then right, whose neighbours both match by then. This
// relies on GetWidth returning just what SetWidth was given.
void Table::SetLineWidth(BaseTableLine* line, int value) {
  if (line->GetWidth() == value) return;
  line->SetWidth(value);
  AroundCorners(*this, line, [this, value](BaseTableLine* next) { SetLineWidth(next, value); });
}

void Table::SetLineStyle(BaseTableLine* line, int value) {
  if (line->GetStyle() == value) return;
  line->SetStyle(value);
  AroundCorners(*this, line, [this, value](BaseTableLine* next) { SetLineStyle(next, value); });
}

void Table::SetLineColor(BaseTableLine* line, std::int32_t value) {
  if (line->GetColor() == value) return;
  line->SetColor(value);
  AroundCorners(*this, line, [this, value](BaseTableLine* next) { SetLineColor(next, value); });
}

// Each attribute travels on its own: if only the colour differs, only the colour goes round the
// corners.
void Table::SetLineAttributes(BaseTableLine* line, int width, int style, std::int32_t colour) {
  SetLineStyle(line, style);
  SetLineColor(line, colour);
  SetLineWidth(line, width);
}

namespace {

// The next entry is read after apply has run, so apply may change attributes but must not remove
// the ruling from its list.
template <class Apply>
void EachInRect(Table& table, int x1, int y1, int x2, int y2, Apply apply) {
  for (LinkList* list : {&table.GetHLines(), &table.GetVLines(), &table.GetDLines()})
    for (Object* o = list->First(); o != nullptr; o = list->Next(o))
      if (static_cast<BaseTableLine*>(o)->LiesInRect(x1, y1, x2, y2))
        apply(static_cast<BaseTableLine*>(o));
}

}  // namespace

// Each ruling flips from its own state, so a mixed selection is swapped rather than made uniform.
void Table::ToggleHiddenInRect(int x1, int y1, int x2, int y2) {
  EachInRect(*this, x1, y1, x2, y2, [this](BaseTableLine* line) { ToggleHidden(line); });
}

// A border in the rectangle can pass its new values round a rounded corner to one outside it; this
// also holds for the three setters of a single attribute.
void Table::SetLineAttributesInRect(int x1, int y1, int x2, int y2, int width, int style,
                                    std::int32_t colour) {
  EachInRect(*this, x1, y1, x2, y2,
             [&](BaseTableLine* line) { SetLineAttributes(line, width, style, colour); });
}

void Table::SetLineWidthInRect(int x1, int y1, int x2, int y2, int value) {
  EachInRect(*this, x1, y1, x2, y2, [&](BaseTableLine* line) { SetLineWidth(line, value); });
}

void Table::SetLineStyleInRect(int x1, int y1, int x2, int y2, int value) {
  EachInRect(*this, x1, y1, x2, y2, [&](BaseTableLine* line) { SetLineStyle(line, value); });
}

void Table::SetLineColorInRect(int x1, int y1, int x2, int y2, std::int32_t value) {
  EachInRect(*this, x1, y1, x2, y2, [&](BaseTableLine* line) { SetLineColor(line, value); });
}

void Table::SetDLineFillsInRect(int x1, int y1, int x2, int y2, int pattern, int mode,
                                std::int32_t colour) {
  for (Object* o = dLines.First(); o != nullptr; o = dLines.Next(o)) {
    auto* line = static_cast<TableDLine*>(o);
    if (!line->LiesInRect(x1, y1, x2, y2)) continue;
    line->SetFill(1, pattern, mode, colour);
    line->SetFill(2, pattern, mode, colour);
  }
}

namespace {

/// The first step of the limits: the extents of the ruling's end rulings.
void EndLimits(BaseTableHVLine* line, int& low, int& high) {
  // Only narrows, so low and high must already hold a range. A horizontal ruling whose end ruling
  // runs from 20 to 80 turns 0..100 into 20..80: past that it would no longer touch its end.
  BaseTableHVLine* ends[2] = {};
  line->GetEnds(ends[0], ends[1]);
  for (BaseTableHVLine* end : ends) {
    if (end == nullptr) continue;
    BaseTableHVLine* a = nullptr;
    BaseTableHVLine* b = nullptr;
    end->GetEnds(a, b);
    // An end ruling may itself end on the line; taken as a limit, the line's own position would
    // keep it from moving that way.
    if (a != nullptr && a != line) low = std::max(low, static_cast<int>(a->GetPosition()));
    if (b != nullptr && b != line) high = std::min(high, static_cast<int>(b->GetPosition()));
  }
}

/// Narrows low..high so that every ruling ending on a ruling that ends on the line stays within
/// that ruling's reach: moving the line past it would leave it ending on nothing.
void HangingLimits(LinkList& across, LinkList& parallel, BaseTableHVLine* line, int& low,
                   int& high) {
  // With the line at 50, a ruling across that starts on it and a parallel one at 70 ending on that
  // ruling, high drops to 70.
  for (Object* o = across.First(); o != nullptr; o = across.Next(o)) {
    auto* end = static_cast<BaseTableHVLine*>(o);
    BaseTableHVLine* a = nullptr;
    BaseTableHVLine* b = nullptr;
    end->GetEnds(a, b);
    if (a != line && b != line) continue;
    for (Object* p = parallel.First(); p != nullptr; p = parallel.Next(p)) {
      auto* hanging = static_cast<BaseTableHVLine*>(p);
      BaseTableHVLine* c = nullptr;
      BaseTableHVLine* d = nullptr;
      hanging->GetEnds(c, d);
      if (hanging == line || (c != end && d != end)) continue;
      const int at = hanging->GetPosition();
      // One at the line's own position narrows both sides and so holds the line where it is.
      if (at <= line->GetPosition()) low = std::max(low, at);
      if (at >= line->GetPosition()) high = std::min(high, at);
    }
  }
}

/// Narrows low..high to the positions of the rulings of the list that overlap the line's
/// extent on either side of it.
void OverlapLimits(LinkList& lines, BaseTableHVLine* line, int& low, int& high) {
  int a = 0, b = 0;
  line->GetExtent(a, b);
  for (Object* o = lines.First(); o != nullptr; o = lines.Next(o)) {
    auto* other = static_cast<BaseTableHVLine*>(o);
    if (other == line) continue;
    int c = 0, d = 0;
    other->GetExtent(c, d);
    // Touching ends are no overlap: extents 0..40 and 40..80 do not limit each other.
    if (c >= b || d <= a) continue;
    if (other->GetPosition() <= line->GetPosition()) low = std::max(low, int(other->GetPosition()));
    if (other->GetPosition() >= line->GetPosition())
      high = std::min(high, int(other->GetPosition()));
  }
}

}  // namespace

void Table::GetHLineLimits(TableHLine* line, int& low, int& high) {
  GetLineLimits(line, low, high);
  // The inner form stops at the first step; the full form also stops at overlapping rulings.
  if (!IsBorderLine(line)) OverlapLimits(hLines, line, low, high);
}

void Table::GetVLineLimits(TableVLine* line, int& low, int& high) {
  GetLineLimits(line, low, high);
  if (!IsBorderLine(line)) OverlapLimits(vLines, line, low, high);
}

// Starts from the whole table and narrows. An inner ruling gets only the end and hanging steps, so
// it may pass a parallel one; a border also stops at overlapping rulings, which would otherwise
// end up outside the table.
void Table::GetLineLimits(BaseTableHVLine* line, int& low, int& high) {
  const bool horizontal = line->IsHorizontal();
  low = horizontal ? top.GetPosition() : left.GetPosition();
  high = horizontal ? bottom.GetPosition() : right.GetPosition();
  EndLimits(line, low, high);
  HangingLimits(horizontal ? vLines : hLines, horizontal ? hLines : vLines, line, low, high);
  if (!IsBorderLine(line)) return;
  LinkList& list = horizontal ? hLines : vLines;
  int a = 0, b = 0;
  line->GetExtent(a, b);
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    auto* other = static_cast<BaseTableHVLine*>(o);
    if (other == line) continue;
    int c = 0, d = 0;
    other->GetExtent(c, d);
    if (c >= b || d <= a) continue;
    if (other->GetPosition() <= line->GetPosition()) low = std::max(low, int(other->GetPosition()));
    if (other->GetPosition() >= line->GetPosition())
      high = std::min(high, int(other->GetPosition()));
  }
  // Has to come last, as it replaces the limit that began as the border's own position. With top
  // at 100 and the nearest limit below it a ruling at 300, top gets 0..300.
  if (line == &top || line == &left) low = 0;
  if (line == &bottom || line == &right) high = 10000;
}

// The position is clamped silently. These limits let an inner ruling pass an overlapping one, so
// cells are split and repaired before they are laid out.
void Table::MoveLine(BaseTableHVLine* line, int position, FontData* fonts) {
  int low = 0, high = 0;
  GetLineLimits(line, low, high);
  position = std::max(position, low);
  position = std::min(position, high);
  line->SetPosition(position);
  SplitCellsByLines(fonts);
  RepairCells(fonts);
  RelayoutCells(fonts);
}

// Shifts the ruling and the parallel ones at or beyond it by one amount, far border included, so
// their distances stay. That is why only low is applied: nothing beyond stands still to be run
// into.
void Table::StretchAt(BaseTableHVLine* line, int position, FontData* fonts) {
  int low = 0, high = 0;
  if (line->IsHorizontal())
    GetHLineLimits(static_cast<TableHLine*>(line), low, high);
  else
    GetVLineLimits(static_cast<TableVLine*>(line), low, high);
  const int old = line->GetPosition();
  LinkList& list = line->IsHorizontal() ? hLines : vLines;
  // The far border moves with the ruling: it may not pass a ruling that stays behind, or that
  // ruling would lie outside the table.
  const int border = line->IsHorizontal() ? bottom.GetPosition() : right.GetPosition();
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    const int at = static_cast<BaseTableHVLine*>(o)->GetPosition();
    // Solved from border + d >= at. With old 300, border 500 and a ruling staying at 250, position
    // may go down to 50, which brings the border to 250.
    if (at < old) low = std::max(low, at + old - border);
  }
  // Of two rulings ending on one ruling across, the one that moves may not pass the one that
  // stays, or one of them would end beyond the reach of the ruling across.
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    auto* one = static_cast<BaseTableHVLine*>(o);
    BaseTableHVLine* ends[2] = {};
    one->GetEnds(ends[0], ends[1]);
    for (BaseTableHVLine* end : ends) {
      if (end == nullptr) continue;
      BaseTableHVLine* reach[2] = {};
      end->GetEnds(reach[0], reach[1]);
      for (BaseTableHVLine* other : reach) {
        if (other == nullptr || (one->GetPosition() >= old) == (other->GetPosition() >= old))
          continue;
        const bool oneMoves = one->GetPosition() >= old;
        const int moving = oneMoves ? one->GetPosition() : other->GetPosition();
        const int staying = oneMoves ? other->GetPosition() : one->GetPosition();
        // With old 300, one moving from 400 and one staying at 250, this gives 150: a shift of
        // -150 puts both at 250.
        low = std::max(low, staying + old - moving);
      }
    }
  }
  position = std::max(position, low);
  const int d = position - old;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    auto* other = static_cast<BaseTableHVLine*>(o);
    if (other->GetPosition() >= old) other->SetPosition(other->GetPosition() + d);
  }
  SplitCellsByLines(fonts);
  RepairCells(fonts);
  RelayoutCells(fonts);
}

// Distances between rulings stay the same, so no cell needs splitting or repairing, only a new
// layout. Diagonals take their corners from rulings and follow by themselves.
void Table::Move(int dx, int dy, FontData* fonts) {
  if (dx == 0 && dy == 0) return;
  for (Object* o = hLines.First(); o != nullptr; o = hLines.Next(o))
    static_cast<BaseTableHVLine*>(o)->SetPosition(static_cast<BaseTableHVLine*>(o)->GetPosition() +
                                                  dy);
  for (Object* o = vLines.First(); o != nullptr; o = vLines.Next(o))
    static_cast<BaseTableHVLine*>(o)->SetPosition(static_cast<BaseTableHVLine*>(o)->GetPosition() +
                                                  dx);
  RelayoutCells(fonts);
}

void Table::Scale(double sx, double sy, FontData* fonts) {
  if (sx == 1.0 && sy == 1.0) return;
  const int x0 = left.GetPosition();
  const int y0 = top.GetPosition();
  for (Object* o = hLines.First(); o != nullptr; o = hLines.Next(o)) {
    auto* line = static_cast<BaseTableHVLine*>(o);
    // Adding 0.5 before the cast rounds to the nearest whole number for positions from 0 up. With
    // y0 100 and sy 0.5, 201 and 202 both become 151, which is how two rulings come to share a
    // position.
    line->SetPosition(static_cast<int>(sy * (line->GetPosition() - y0) + y0 + 0.5));
  }
  for (Object* o = vLines.First(); o != nullptr; o = vLines.Next(o)) {
    auto* line = static_cast<BaseTableHVLine*>(o);
    line->SetPosition(static_cast<int>(sx * (line->GetPosition() - x0) + x0 + 0.5));
  }
  // Rulings scaled onto one position may now overlap.
  JoinCollinearPieces(fonts);
  RelayoutCells(fonts);
}

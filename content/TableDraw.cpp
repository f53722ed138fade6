// Drawing a table: the opaque background, the diagonal and cell fills, the cells' contents and
// the rulings, with the border styles and the rounded corners.
#include <algorithm>
#include <cmath>

#include "base/Geometry.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"
#include "render/GDI.h"

namespace {

/// The width a ruling is drawn with: 0 when hidden.
int Shown(const BaseTableLine& line) { return line.IsHidden() ? 0 : line.GetWidth(); }

/// An offset lies on the side of sign `side`; an offset of 0 counts as a positive one.
bool OnSide(int offset, int side) { return side < 0 ? offset < 0 : offset >= 0; }

int Distance(int dx, int dy) {
  return static_cast<int>(VectorLength(static_cast<float>(dx), static_cast<float>(dy)));
}

/// A rounded corner's circle: centre, radius and the direction of the corner from the
/// centre on each axis.
struct Circle {
  int cx;
  int cy;
  int r;
  int sx;
  int sy;
  bool InQuadrant(int x, int y) const { return OnSide(x - cx, sx) && OnSide(y - cy, sy); }
};

/// Cuts the part of [a, b] on the corner's side of the centre; false when nothing is left.
bool CutAlong(int& a, int& b, int centre, int side) {
  int& low = a <= b ? a : b;
  int& high = a <= b ? b : a;
  if (side < 0) {
    if (high < centre) return false;
    low = std::max(low, centre);
  } else {
    if (low >= centre) return false;
    high = std::min(high, centre);
  }
  return true;
}

/// Where the segment from (x, y) toward (ox, oy) first crosses the centre's x or y line, as
/// it leaves the corner's quadrant.
void MoveToQuadrantEdge(int& x, int& y, int ox, int oy, const Circle& c) {
  double t = 2;
  if (ox != x) {
    const double tx = double(c.cx - x) / (ox - x);
    if (tx >= 0 && tx <= 1) t = std::min(t, tx);
  }
  if (oy != y) {
    const double ty = double(c.cy - y) / (oy - y);
    if (ty >= 0 && ty <= 1) t = std::min(t, ty);
  }
  if (t > 1) return;
  const int nx = x + static_cast<int>(t * (ox - x));
  const int ny = y + static_cast<int>(t * (oy - y));
  x = nx;
  y = ny;
}

/// Moves (x, y) along the segment's line to the circle in the corner's quadrant, from the
/// whole-degree tables. Where the line misses the circle, the part in the corner's region
/// ends at the quadrant's edge instead.
void MoveToCircle(int& x, int& y, int ox, int oy, const Circle& c) {
  const double ex = ox - x;
  const double ey = oy - y;
  const double length2 = ex * ex + ey * ey;
  if (length2 == 0) return;
  const double t = ((c.cx - x) * ex + (c.cy - y) * ey) / length2;
  const float fx = static_cast<float>(x + t * ex - c.cx);
  const float fy = static_cast<float>(y + t * ey - c.cy);
  const int d = static_cast<int>(VectorLength(fx, fy));
  if (d > c.r) {
    MoveToQuadrantEdge(x, y, ox, oy, c);
    return;
  }
  int u = 0;
  int b = 90;
  if (d == 0) {
    u = VectorAngle(static_cast<float>(ex), static_cast<float>(ey)) - 90;
  } else {
    u = VectorAngle(fx, fy);
    b = VectorAngle(static_cast<float>(d), std::sqrt(static_cast<float>(c.r * c.r - d * d)));
  }
  const auto at = [&c](int angle, int& px, int& py) {
    px = c.cx + static_cast<int>(c.r * CosDeg(angle));
    py = c.cy + static_cast<int>(c.r * SinDeg(angle));
  };
  int px = 0, py = 0;
  at(u + b, px, py);
  if (!c.InQuadrant(px, py)) at(u - b, px, py);
  // The tables leave the point up to a degree off the line; taken back onto it, a vertical
  // or horizontal segment stays where it is across its axis.
  const double along = ((px - x) * ex + (py - y) * ey) / length2;
  const int nx = x + static_cast<int>(along * ex);
  const int ny = y + static_cast<int>(along * ey);
  x = nx;
  y = ny;
}

bool ClipToCircle(int& x1, int& y1, int& x2, int& y2, const Circle& c) {
  if (y1 == y2 && (c.sy < 0 ? y1 <= c.cy - c.r : y1 >= c.cy + c.r))
    return CutAlong(x1, x2, c.cx, c.sx);
  if (x1 == x2 && (c.sx < 0 ? x1 <= c.cx - c.r : x1 >= c.cx + c.r))
    return CutAlong(y1, y2, c.cy, c.sy);
  const bool q1 = c.InQuadrant(x1, y1);
  const bool q2 = c.InQuadrant(x2, y2);
  if (!q1 && !q2) return true;
  const int d1 = Distance(x1 - c.cx, y1 - c.cy);
  const int d2 = Distance(x2 - c.cx, y2 - c.cy);
  const bool out1 = q1 && d1 > c.r;
  const bool out2 = q2 && d2 > c.r;
  const bool in1 = out1 || (q1 && d1 == c.r && out2);
  const bool in2 = out2 || (q2 && d2 == c.r && out1);
  if (in1 && in2) return false;
  if (in1) MoveToCircle(x1, y1, x2, y2, c);
  if (in2) MoveToCircle(x2, y2, x1, y1, c);
  return true;
}

/// The lines of a border of width w in a style: each line's centre offset from the border
/// position, its drawn width and the width its ends are measured by.
struct BorderLines {
  int outerOffset = 0;
  int outerWidth = 0;
  int outerSpan = 0;
  int innerOffset = 0;
  int innerWidth = 0;
  int innerSpan = 0;
  bool hasInner = false;
};

/// The thick line of styles 2 and 3 loses a unit unless that would leave it 1 or less.
int Thick(int w) { return 3 * w / 5 - 1 <= 1 ? 3 * w / 5 : 3 * w / 5 - 1; }

BorderLines LinesOf(int style, int w) {
  BorderLines s;
  switch (style) {
    case Table::kDouble:
      s = {w / 3, w / 3, w / 3, w / 3, w / 3, w / 3, true};
      break;
    case Table::kThickThin:
      s = {w / 5, Thick(w), 3 * w / 5, 2 * w / 5, w / 5, w / 5, true};
      break;
    case Table::kThinThick:
      s = {2 * w / 5, w / 5, w / 5, w / 5, Thick(w), 3 * w / 5, true};
      break;
    default:
      s = {0, w, w, 0, 0, 0, false};
      break;
  }
  if (w != 0) {
    s.outerWidth = std::max(s.outerWidth, 1);
    if (s.hasInner) s.innerWidth = std::max(s.innerWidth, 1);
  }
  return s;
}

/// A straight line of a ruling: from `low` to `high` along the ruling at `across`.
struct Stroke {
  int low;
  int high;
  int across;
  int width;
};

constexpr int kAllCorners =
    Table::kTopLeft | Table::kTopRight | Table::kBottomRight | Table::kBottomLeft;

}  // namespace

bool Table::ClipToCorners(int& x1, int& y1, int& x2, int& y2, int radius, int leftWidth,
                          int rightWidth) {
  if (radius == 0) return true;
  const int effective = GetEffectiveCornerRadius();
  if (effective == 0) return true;
  int l = 0, t = 0, r = 0, b = 0;
  GetRect(l, t, r, b);
  struct Corner {
    int flag;
    int sx;
    int sy;
  };
  static constexpr Corner kCorners[] = {
      {kTopLeft, -1, -1}, {kBottomLeft, -1, 1}, {kTopRight, 1, -1}, {kBottomRight, 1, 1}};
  for (const Corner& corner : kCorners) {
    if ((cornerFlags & corner.flag) == 0) continue;
    const Circle circle{corner.sx < 0 ? l + effective : r - effective,
                        corner.sy < 0 ? t + effective : b - effective,
                        radius - (corner.sx < 0 ? leftWidth : rightWidth) * 2 / 5, corner.sx,
                        corner.sy};
    if (!ClipToCircle(x1, y1, x2, y2, circle)) return false;
  }
  return true;
}

void Table::FillRounded(GDI& gdi, int x1, int y1, int x2, int y2, int radius, int pattern, int mode,
                        std::int32_t colour, std::int32_t colour2, bool inner, int dx, int dy) {
  if (pattern == 0 && mode == 0 && colour == 0xffffff) return;
  if (radius == 0 || (cornerFlags & kAllCorners) == 0) {
    gdi.FillRect(x1 + dx, y1 + dy, x2 + dx, y2 + dy, pattern, mode, colour, colour2);
    return;
  }
  const int leftWidth = inner ? Shown(left) : -Shown(left);
  const int rightWidth = inner ? Shown(right) : -Shown(right);
  // Clockwise on the page: right edge down, bottom edge left, left edge up, top edge right;
  // edge i ends at corner i of kEndCorners.
  struct Edge {
    int x1, y1, x2, y2;
    bool kept;
  };
  Edge edges[4] = {{x2, y1, x2, y2, true},
                   {x2, y2, x1, y2, true},
                   {x1, y2, x1, y1, true},
                   {x1, y1, x2, y1, true}};
  bool changed = false;
  bool anyKept = false;
  for (Edge& e : edges) {
    const Edge before = e;
    e.kept = ClipToCorners(e.x1, e.y1, e.x2, e.y2, radius, leftWidth, rightWidth);
    changed = changed || !e.kept || e.x1 != before.x1 || e.y1 != before.y1 || e.x2 != before.x2 ||
              e.y2 != before.y2;
    anyKept = anyKept || e.kept;
  }
  if (!changed) {
    gdi.FillRect(x1 + dx, y1 + dy, x2 + dx, y2 + dy, pattern, mode, colour, colour2);
    return;
  }
  const int effective = GetEffectiveCornerRadius();
  int l = 0, t = 0, r = 0, b = 0;
  GetRect(l, t, r, b);
  struct Centre {
    int flag;
    int cx;
    int cy;
    int radius;
  };
  const Centre centres[4] = {
      {kBottomRight, r - effective, b - effective, radius - rightWidth * 2 / 5},
      {kBottomLeft, l + effective, b - effective, radius - leftWidth * 2 / 5},
      {kTopLeft, l + effective, t + effective, radius - leftWidth * 2 / 5},
      {kTopRight, r - effective, t + effective, radius - rightWidth * 2 / 5}};
  if (!anyKept) {
    // Four rounded corners about one centre leave no straight edge: a round table. Its
    // circle is the shape, when the rectangle reaches the centre at all.
    const Centre& c = centres[0];
    const bool round = (cornerFlags & kAllCorners) == kAllCorners &&
                       std::all_of(centres, centres + 4,
                                   [&c](const Centre& o) { return o.cx == c.cx && o.cy == c.cy; });
    if (!round || c.cx < x1 || c.cx > x2 || c.cy < y1 || c.cy > y2) return;
    gdi.BeginPath();
    for (int i = 0; i < 4; ++i)
      gdi.DrawArc(c.cx + dx, c.cy + dy, centres[i].radius, centres[i].radius, 90 * i, 90 * i + 90,
                  0, 0, 0, 0, nullptr, nullptr);
    gdi.FillPath(pattern, mode, colour, colour2);
    return;
  }
  const auto miss = [](const Centre& c, int x, int y) {
    return std::abs(Distance(x - c.cx, y - c.cy) - c.radius);
  };
  gdi.BeginPath();
  for (int i = 0; i < 4; ++i) {
    const Edge& e = edges[i];
    if (!e.kept) continue;
    gdi.DrawLine(e.x1 + dx, e.y1 + dy, e.x2 + dx, e.y2 + dy, 0, 0, 0, nullptr, nullptr);
    int j = (i + 1) % 4;
    while (!edges[j].kept) j = (j + 1) % 4;
    const Edge& next = edges[j];
    if (j == (i + 1) % 4 && e.x2 == next.x1 && e.y2 == next.y1) continue;
    const Centre* c = &centres[i];
    const Centre& after = centres[(i + 1) % 4];
    if ((cornerFlags & after.flag) != 0 && miss(after, e.x2, e.y2) < miss(*c, e.x2, e.y2))
      c = &after;
    const int start =
        VectorAngle(static_cast<float>(e.x2 - c->cx), static_cast<float>(e.y2 - c->cy));
    int end = VectorAngle(static_cast<float>(next.x1 - c->cx), static_cast<float>(next.y1 - c->cy));
    if (end < start) end += 360;
    gdi.DrawArc(c->cx + dx, c->cy + dy, c->radius, c->radius, start, end, 0, 0, 0, 0, nullptr,
                nullptr);
  }
  gdi.FillPath(pattern, mode, colour, colour2);
}

void Table::Draw(GDI& gdi, int dx, int dy) {
  const int radius = GetEffectiveCornerRadius();
  int l = 0, t = 0, r = 0, b = 0;
  GetRect(l, t, r, b);
  if (IsOpaque()) {
    FillRounded(gdi, l - Shown(left) * 2 / 5, t - Shown(top) * 2 / 5, r + Shown(right) * 2 / 5,
                b + Shown(bottom) * 2 / 5, radius, 0, 1, 0xffffff, 0, false, dx, dy);
  }
  for (Object* o = dLines.First(); o != nullptr; o = dLines.Next(o)) {
    auto* diagonal = static_cast<TableDLine*>(o);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    diagonal->GetSegment(x1, y1, x2, y2);
    for (const int side : {2, 1}) {
      int pattern = 0, mode = 0;
      std::int32_t colour = 0;
      diagonal->GetFill(side, pattern, mode, colour);
      if (mode == 0) continue;
      const int cornerX = side == 2 ? x2 : x1;
      const int cornerY = side == 2 ? y1 : y2;
      gdi.BeginPath();
      gdi.DrawLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy, 0, 0, 0, nullptr, nullptr);
      gdi.DrawLine(x2 + dx, y2 + dy, cornerX + dx, cornerY + dy, 0, 0, 0, nullptr, nullptr);
      gdi.DrawLine(cornerX + dx, cornerY + dy, x1 + dx, y1 + dy, 0, 0, 0, nullptr, nullptr);
      gdi.FillPath(pattern, 1, colour, 0);
    }
  }
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
    auto* cell = static_cast<TableFrame*>(o);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cell->GetRect(x1, y1, x2, y2);
    if (x1 == x2 || y1 == y2) continue;
    // A cell draws within its rulings; on the screen one beyond the repainted window is left
    // alone, so that a label it has not yet made stays unmade.
    if (gdi.IsScreen() && gdi.OutsidePage(x1 + dx, y1 + dy, x2 + dx, y2 + dy)) continue;
    int pattern = 0, mode = 0;
    std::int32_t colour = 0;
    cell->GetFill(pattern, mode, colour);
    const bool inverted = mode == 1;
    if (inverted) {
      FillRounded(gdi, x1, y1, x2, y2, radius, 0, 1, 0, 0, true, dx, dy);
    } else if (mode != 0) {
      FillRounded(gdi, x1, y1, x2, y2, radius, pattern, 1, colour, 0, true, dx, dy);
    }
    cell->Draw(gdi, dx, dy, inverted);
  }
  DrawRulings(gdi, dx, dy);
}

void Table::DrawRulings(GDI& gdi, int dx, int dy) {
  const int radius = GetEffectiveCornerRadius();
  const bool rounded = radius != 0 && (cornerFlags & kAllCorners) != 0;
  int l = 0, t = 0, r = 0, b = 0;
  GetRect(l, t, r, b);
  struct Arc {
    int flag;
    int cx;
    int cy;
    int start;
    const BaseTableLine* border;
  };
  const Arc arcs[] = {{kTopLeft, l + radius, t + radius, 180, &left},
                      {kBottomLeft, l + radius, b - radius, 90, &left},
                      {kTopRight, r - radius, t + radius, 270, &right},
                      {kBottomRight, r - radius, b - radius, 0, &right}};
  for (const Arc& arc : arcs) {
    if (!rounded || (cornerFlags & arc.flag) == 0) continue;
    const BorderLines s = LinesOf(borderStyle, Shown(*arc.border));
    const std::int32_t colour = arc.border->GetColor();
    gdi.DrawArc(arc.cx + dx, arc.cy + dy, radius + s.outerOffset, radius + s.outerOffset, arc.start,
                arc.start + 90, 0, s.outerWidth, 0, colour, nullptr, nullptr);
    if (s.hasInner) {
      gdi.DrawArc(arc.cx + dx, arc.cy + dy, radius - s.innerOffset, radius - s.innerOffset,
                  arc.start, arc.start + 90, 0, s.innerWidth, 0, colour, nullptr, nullptr);
    }
  }
  const int clip = std::max(radius - 1, 0);
  const int wL = Shown(left);
  const int wR = Shown(right);
  const auto draw = [&](const BaseTableLine& line, int x1, int y1, int x2, int y2, int width,
                        int style) {
    if (!ClipToCorners(x1, y1, x2, y2, clip, wL, wR)) return;
    gdi.DrawLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy, width, style, line.GetColor(), nullptr,
                 nullptr);
  };
  const auto stroke = [&](const BaseTableHVLine& line, const Stroke& s, int style) {
    if (line.IsHorizontal()) {
      draw(line, s.low, s.across, s.high, s.across, s.width, style);
    } else {
      draw(line, s.across, s.low, s.across, s.high, s.width, style);
    }
  };
  // An inner ruling's end stops 2/5 inside a border or double-line crossing ruling and
  // otherwise covers the crossing line.
  const auto innerEnd = [this](const BaseTableHVLine* end, int position, int outward) {
    const int w = end != nullptr ? Shown(*end) : 0;
    if (end != nullptr && (IsBorderLine(end) || (end->GetStyle() & BaseLineData::kDashMask) == 1))
      return position - outward * (2 * w / 5);
    return position + outward * ((w - 1) / 2);
  };
  for (LinkList* list : {&hLines, &vLines}) {
    const bool horizontal = list == &hLines;
    const int lowWidth = horizontal ? wL : Shown(top);
    const int highWidth = horizontal ? wR : Shown(bottom);
    for (Object* o = list->First(); o != nullptr; o = list->Next(o)) {
      auto* line = static_cast<BaseTableHVLine*>(o);
      int low = 0, high = 0;
      line->GetExtent(low, high);
      const int position = line->GetPosition();
      const int w = Shown(*line);
      if (!IsBorderLine(line)) {
        BaseTableHVLine* lower = nullptr;
        BaseTableHVLine* higher = nullptr;
        line->GetEnds(lower, higher);
        stroke(*line, {innerEnd(lower, low, -1), innerEnd(higher, high, 1), position, w},
               line->GetStyle());
        continue;
      }
      const int side = line == &top || line == &left ? -1 : 1;
      const int style = rounded || borderStyle != kSingle ? 0 : line->GetStyle();
      const BorderLines s = LinesOf(borderStyle, w);
      const BorderLines sl = LinesOf(borderStyle, lowWidth);
      const BorderLines sh = LinesOf(borderStyle, highWidth);
      stroke(*line,
             {low - sl.outerOffset - (sl.outerSpan - 1) / 2,
              high + sh.outerOffset + (sh.outerSpan - 1) / 2, position + side * s.outerOffset,
              s.outerWidth},
             style);
      if (s.hasInner) {
        stroke(*line,
               {low + sl.innerOffset - (sl.innerSpan - 1) / 2,
                high - sh.innerOffset + (sh.innerSpan - 1) / 2, position - side * s.innerOffset,
                s.innerWidth},
               style);
      }
    }
  }
  const int wT = Shown(top);
  const int wB = Shown(bottom);
  for (Object* o = dLines.First(); o != nullptr; o = dLines.Next(o)) {
    auto* diagonal = static_cast<TableDLine*>(o);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    diagonal->GetSegment(x1, y1, x2, y2);
    for (int* x : {&x1, &x2}) *x += *x == l ? 3 * wL / 8 : *x == r ? -(3 * wR / 8) : 0;
    for (int* y : {&y1, &y2}) *y += *y == t ? 3 * wT / 8 : *y == b ? -(3 * wB / 8) : 0;
    draw(*diagonal, x1, y1, x2, y2, Shown(*diagonal), diagonal->GetStyle());
  }
}

void Table::DrawOrderNumbers(GDI& gdi) {
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o))
    static_cast<TableFrame*>(o)->DrawOrderNumber(gdi);
}

void Table::DrawFieldNumbers(GDI& gdi) {
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o))
    static_cast<TableFrame*>(o)->DrawFieldNumber(gdi);
}

void Table::DrawLineNumbers(GDI& gdi) {
  for (LinkList* list : {&hLines, &vLines}) {
    for (Object* o = list->First(); o != nullptr; o = list->Next(o))
      static_cast<BaseTableHVLine*>(o)->DrawNumberLabel(gdi);
  }
}

void Table::ClearLineNumbers() {
  for (LinkList* list : {&hLines, &vLines}) {
    for (Object* o = list->First(); o != nullptr; o = list->Next(o))
      static_cast<BaseTableHVLine*>(o)->SetNumberLabel(0);
  }
}

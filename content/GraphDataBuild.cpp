// The builders behind the editors' drawing commands: single shapes, polylines point by point,
// polygons and the fixed shapes made of them.
#include <cstdlib>
#include <new>

#include "base/Error.h"
#include "base/Geometry.h"
#include "content/ConnectGraph.h"
#include "content/GraphCircleCurve.h"
#include "content/GraphData.h"
#include "content/GraphLine.h"
#include "content/GroupGraph.h"

// The figure is linked while still empty, so a builder that fails later must undo it with
// DeleteGroup and not with a plain delete.
GroupGraph* GraphData::AppendNewFigure() {
  auto* figure = new (std::nothrow) GroupGraph();
  if (figure == nullptr) PostError(ERR_NO_MEMORY);
  if (figure == nullptr || !AppendFigure(figure)) {
    delete figure;
    return nullptr;
  }
  return figure;
}

bool GraphData::AddShape(BaseGraph* piece, FontData* font) {
  GroupGraph* figure = AppendNewFigure();
  if (figure == nullptr) return false;
  if (!figure->NewChainWithPiece(piece, font)) {
    DeleteGroup(figure);
    return false;
  }
  return true;
}

bool GraphData::AddChain(ConnectGraph* chain, FontData* font) {
  GroupGraph* figure = AppendNewFigure();
  if (figure == nullptr) return false;
  // A chain the figure could not take is not linked to it, so deleting it leaves the chain.
  if (!figure->AddChain(chain, font)) {
    DeleteGroup(figure);
    return false;
  }
  return true;
}

ConnectGraph* GraphData::NewChain(FontData* font) {
  GroupGraph* figure = AppendNewFigure();
  if (figure == nullptr) return nullptr;
  auto* chain = new (std::nothrow) ConnectGraph();
  if (chain == nullptr) PostError(ERR_NO_MEMORY);
  // A chain the figure refused is not linked to it and has to be deleted separately; deleting null
  // does nothing.
  if (chain == nullptr || !figure->AddChain(chain, font)) {
    delete chain;
    DeleteGroup(figure);
    return nullptr;
  }
  return chain;
}

// Points (10,10), (50,10), (50,40) on an empty chain give a line of length 0 at (10,10), then
// stretch it to (50,10), then append (50,10) to (50,40): three points, two lines. On false the
// chain is still there, and cleaning up is left to the caller.
bool GraphData::AddLineTo(ConnectGraph* chain, int x, int y, int width, int style,
                          std::int32_t colour, FontData* font) {
  // With no piece to start from, the line begins at the point itself, which gives the first line
  // its length 0.
  int sx = x, sy = y;
  if (!chain->IsEmpty()) {
    BaseGraph* first = chain->FirstPiece();
    int ex = 0, ey = 0;
    first->GetStart(sx, sy);
    first->GetEnd(ex, ey);
    // The first point alone is a line of length 0: the second point stretches it.
    if (first == chain->LastPiece() && first->GetType() == BaseGraph::kLine && sx == ex &&
        sy == ey) {
      first->SetEnd(x, y);
      // The end was set on the piece directly, past the chain, so the chain has to be told to
      // measure itself again.
      chain->UpdateLength(font);
      return true;
    }
    chain->GetEnd(sx, sy);
    if (sx == x && sy == y) return true;
  }
  auto* line = new (std::nothrow) GraphLine(sx, sy, x, y, nullptr, width, style, colour);
  if (line == nullptr) PostError(ERR_NO_MEMORY);
  if (line == nullptr || !chain->AppendPiece(line, font)) {
    delete line;
    return false;
  }
  return true;
}

// After false the chain is gone together with its figure, so the caller must not touch it again.
bool GraphData::AddLinesTo(ConnectGraph* chain, int n, const int* xs, const int* ys, int width,
                           int style, std::int32_t colour, FontData* font) {
  for (int i = 0; i < n; ++i) {
    if (!AddLineTo(chain, xs[i], ys[i], width, style, colour, font)) {
      DeleteChainFigure(chain);
      return false;
    }
  }
  return true;
}

// Points that all coincide leave a single line of length 0; the count is then 1, and the figure is
// deleted instead of closed.
bool GraphData::ClosePolygon(ConnectGraph* chain, FontData* font) {
  if (chain->GetPieces().GetCount() > 1 && chain->Close(font)) return true;
  DeleteChainFigure(chain);
  return false;
}

void GraphData::DeleteChainFigure(ConnectGraph* chain) {
  GroupGraph* figure = FigureOf(chain);
  if (figure != nullptr) DeleteGroup(figure);
}

bool GraphData::AddPolygon(int n, const int* xs, const int* ys, int width, int style,
                           std::int32_t colour, FontData* font) {
  ConnectGraph* chain = NewChain(font);
  // The order of the && matters: if AddLinesTo fails it has already deleted the chain's figure,
  // and ClosePolygon must not receive that chain.
  return chain != nullptr && AddLinesTo(chain, n, xs, ys, width, style, colour, font) &&
         ClosePolygon(chain, font);
}

bool GraphData::AddTriangle(int x0, int y0, int x1, int y1, int x2, int y2, int width, int style,
                            std::int32_t colour, FontData* font) {
  const int xs[] = {x0, x1, x2};
  const int ys[] = {y0, y1, y2};
  return AddPolygon(3, xs, ys, width, style, colour, font);
}

// A box from (0,0) to (100,60) gives (50,0), (100,30), (50,60) and (0,30). Midpoints are whole
// numbers, so with an odd sum of coordinates the corner lies half a unit off the middle.
bool GraphData::AddDiamond(int left, int top, int right, int bottom, int width, int style,
                           std::int32_t colour, FontData* font) {
  const int mx = (left + right) / 2;
  const int my = (top + bottom) / 2;
  const int xs[] = {mx, right, mx, left};
  const int ys[] = {top, my, bottom, my};
  return AddPolygon(4, xs, ys, width, style, colour, font);
}

// Only the larger part of the drag is used, and a tie goes to vertical edges. For (0,0), (10,40)
// and (60,50) the drag is 50 by 10, so the corners are (0,0), (50,40), (60,40) and (10,0).
bool GraphData::AddParallelogram(int x0, int y0, int x1, int y1, int x2, int y2, int width,
                                 int style, std::int32_t colour, FontData* font) {
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  if (std::abs(dy) < std::abs(dx)) {
    const int xs[] = {x0, x0 + dx, x2, x1};
    const int ys[] = {y0, y1, y1, y0};
    return AddPolygon(4, xs, ys, width, style, colour, font);
  }
  const int xs[] = {x0, x1, x1, x0};
  const int ys[] = {y0, y0 + dy, y2, y1};
  return AddPolygon(4, xs, ys, width, style, colour, font);
}

// The arc goes in first, so that AddLineTo starts at the arc's end and draws the radius to the
// centre; closing the chain supplies the other radius.
bool GraphData::AddSector(int cx, int cy, int r, int start, int end, int width, int style,
                          std::int32_t colour, FontData* font) {
  ConnectGraph* chain = NewChain(font);
  if (chain == nullptr) return false;
  auto* arc =
      new (std::nothrow) GraphCircleCurve(cx, cy, r, start, end, nullptr, width, style, colour);
  if (arc == nullptr) PostError(ERR_NO_MEMORY);
  if (arc == nullptr || !chain->AppendPiece(arc, font)) {
    delete arc;
    DeleteChainFigure(chain);
    return false;
  }
  if (!AddLineTo(chain, cx, cy, width, style, colour, font)) {
    DeleteChainFigure(chain);
    return false;
  }
  return ClosePolygon(chain, font);
}

bool GraphData::AddRegularPolygon(int cx, int cy, int r, int n, int width, int style,
                                  std::int32_t colour, FontData* font) {
  if (n <= 2) return false;
  ConnectGraph* chain = NewChain(font);
  if (chain == nullptr) return false;
  for (int i = 0; i < n; ++i) {
    int x = 0, y = 0;
    // Multiplying before dividing keeps the rounding from adding up: for n = 7 the last angle is 6
    // * 360 / 7 = 308, whereas 6 * (360 / 7) would give 306.
    EllipsePoint(cx, cy, r, r, 0, i * 360 / n, x, y);
    if (!AddLineTo(chain, x, y, width, style, colour, font)) return false;
  }
  return ClosePolygon(chain, font);
}

// The piece moved while dragging and moved back.
#include "editor/ui/MoveGraphLinePuller.h"

#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "render/GDI.h"

MoveGraphLinePuller::MoveGraphLinePuller(PrintWindow* view, BaseGraph* moved, FontData* fontData,
                                         int x, int y)
    : Puller(view, x, y, 2), piece(moved), fonts(fontData) {}

// The feedback still shown belongs to the moved figure: it is erased before the move is undone.
MoveGraphLinePuller::~MoveGraphLinePuller() {
  Hide();
  Undo();
}

void MoveGraphLinePuller::Undo() {
  if (appliedX == 0 && appliedY == 0) return;
  if (piece->GetOwner()->MovePiece(piece, -appliedX, -appliedY, fonts)) appliedX = appliedY = 0;
}

bool MoveGraphLinePuller::AddPoint(int x, int y) {
  const bool over = Puller::AddPoint(x, y);
  if (over) Undo();
  return over;
}

void MoveGraphLinePuller::DrawShape(GDI& gdi, int /*n*/, const int* xs, const int* ys) {
  const int dx = ToLogicalX(xs[1]) - ToLogicalX(xs[0]);
  const int dy = ToLogicalY(ys[1]) - ToLogicalY(ys[0]);
  ConnectGraph* chain = piece->GetOwner();
  if ((dx != appliedX || dy != appliedY) &&
      chain->MovePiece(piece, dx - appliedX, dy - appliedY, fonts)) {
    appliedX = dx;
    appliedY = dy;
  }
  chain->DrawOutline(gdi, 0, 0);
}

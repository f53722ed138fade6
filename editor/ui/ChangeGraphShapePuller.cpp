// The piece reshaped while dragging and set back.
#include "editor/ui/ChangeGraphShapePuller.h"

#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "render/GDI.h"

ChangeGraphShapePuller::ChangeGraphShapePuller(PrintWindow* view, BaseGraph* reshaped,
                                               int handleIndex, FontData* fontData, int x, int y)
    : Puller(view, x, y, 2), piece(reshaped), handle(handleIndex), fonts(fontData) {
  piece->GetPoint(handle, startX, startY);
}

// The feedback still shown belongs to the changed figure: it is erased before the change is
// set back.
ChangeGraphShapePuller::~ChangeGraphShapePuller() {
  Hide();
  Restore();
}

void ChangeGraphShapePuller::Restore() {
  if (!changed) return;
  static_cast<void>(piece->GetOwner()->ApplyHandle(piece, handle, startX, startY, fonts));
  changed = false;
}

bool ChangeGraphShapePuller::AddPoint(int x, int y) {
  const bool over = Puller::AddPoint(x, y);
  if (over) Restore();
  return over;
}

void ChangeGraphShapePuller::DrawShape(GDI& gdi, int n, const int* xs, const int* ys) {
  const int x = ToLogicalX(xs[n - 1]);
  const int y = ToLogicalY(ys[n - 1]);
  ConnectGraph* chain = piece->GetOwner();
  if (!changed || x != lastX || y != lastY) {
    static_cast<void>(chain->ReshapePiece(piece, handle, x, y, fonts, startX));
    lastX = x;
    lastY = y;
    changed = true;
  }
  chain->DrawOutline(gdi, 0, 0);
}

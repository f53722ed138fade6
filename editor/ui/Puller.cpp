// The drag tracker's points, showing and hiding by the page area, cancelling, and drawing by
// pixel inversion.
#include "editor/ui/Puller.h"

#include <algorithm>
#include <new>

#include "base/Error.h"
#include "base/Geometry.h"
#include "editor/TrackerGeometry.h"
#include "editor/ui/PrintWindow.h"
#include "platform/ui/TClientDC.h"
#include "render/GDI.h"
#include "render/LineDrawing.h"

namespace {

constexpr int kRopInvert = 6;  // R2_NOT
constexpr int kArcStep = 18;

}  // namespace

// The point at index count is the current one and those below it are fixed, so two slots are the
// least that works. The area's size is taken once here and does not follow a later resize.
Puller::Puller(PrintWindow* owner, int x, int y, int points)
    : view(owner), capacity(std::max(2, points)) {
  int areaX, areaY;
  view->GetClientArea(areaX, areaY, areaWidth, areaHeight);
  xs.reset(new (std::nothrow) int[static_cast<std::size_t>(capacity)]);
  ys.reset(new (std::nothrow) int[static_cast<std::size_t>(capacity)]);
  if (xs == nullptr || ys == nullptr) {
    PostError(ERR_NO_MEMORY);
    // Both arrays go together, because HasPoints looks at xs alone.
    xs.reset();
    ys.reset();
    return;
  }
  count = 1;
  xs[0] = xs[1] = x;
  ys[0] = ys[1] = y;
}

Puller::~Puller() = default;

void Puller::Hide() {
  if (!shown) return;
  shown = false;
  Redraw();
}

void Puller::GetPoints(int& n, const int*& pointsX, const int*& pointsY) {
  n = count;
  pointsX = xs.get();
  pointsY = ys.get();
}

bool Puller::IsInside(int x, int y) const {
  return x >= 0 && x <= areaWidth && y >= 0 && y <= areaHeight;
}

// The old feedback is erased before the current point is overwritten, since inverting the same
// pixels again needs the old coordinates. Outside the area the point is stored but stays hidden,
// and AddPoint then cancels.
void Puller::Move(int x, int y) {
  if (count >= capacity || !HasPoints()) return;
  Hide();
  xs[count] = x;
  ys[count] = y;
  if (IsInside(x, y)) {
    Redraw();
    shown = true;
  }
}

// A tracker that is not shown is cancelled, as after a Move outside the area. With capacity 2 the
// count goes from 1 to 2 and the first fixed click ends the drag; with capacity 4 the third one
// does.
bool Puller::AddPoint(int x, int y) {
  if (count >= capacity || !HasPoints()) return true;
  if (!shown) {
    count = 0;
    return true;
  }
  // Erased before the count rises: Redraw does nothing once the count reaches the capacity, so the
  // last feedback would stay on the page.
  shown = false;
  Redraw();
  xs[count] = x;
  ys[count] = y;
  ++count;
  if (!IsInside(x, y)) {
    count = 0;
    return true;
  }
  if (count >= capacity) return true;
  xs[count] = x;
  ys[count] = y;
  shown = true;
  Redraw();
  return false;
}

void Puller::DrawShape(GDI& /*gdi*/, int /*n*/, const int* /*xs*/, const int* /*ys*/) {}

// The limit on count keeps the count + 1 points passed on within the arrays. Paint calls this
// without force to put the feedback back on a fresh page.
void Puller::Draw(GDI& gdi, bool force) {
  if (!(shown || force) || !HasPoints() || count >= capacity) return;
  gdi.SetROP2(kRopInvert);
  gdi.SetPenStyle(BaseGDI::kDottedPen);
  DrawShape(gdi, count + 1, xs.get(), ys.get());
}

void Puller::Redraw() {
  if (count >= capacity || !HasPoints()) return;
  platform::TClientDC dc(*view);
  GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
  view->SetupScreenGdi(gdi, &dc.Device());
  Draw(gdi, true);
}

int Puller::ToDeviceX(int x) const { return view->ToDeviceX(x); }
int Puller::ToDeviceY(int y) const { return view->ToDeviceY(y); }
int Puller::ToLogicalX(int x) const { return view->ToLogicalX(x); }
int Puller::ToLogicalY(int y) const { return view->ToLogicalY(y); }
int Puller::ToDeviceWidth(int w) const { return view->ToDeviceWidth(w); }
int Puller::ToDeviceHeight(int h) const { return view->ToDeviceHeight(h); }
int Puller::ToLogicalWidth(int w) const { return view->ToLogicalWidth(w); }
int Puller::ToLogicalHeight(int h) const { return view->ToLogicalHeight(h); }

void Puller::DrawArc(GDI& gdi, int cx, int cy, int rx, int ry, int start, int end, int rotation) {
  int* arcX = nullptr;
  int* arcY = nullptr;
  const int n = ArcPoints(cx, cy, rx, ry, start, end, rotation, kArcStep, arcX, arcY);
  int lastX = 0, lastY = 0;
  for (int i = 0; i < n; ++i) {
    const int px = ToDeviceX(arcX[i]);
    const int py = ToDeviceY(arcY[i]);
    // Neighbouring arc points can fall on one pixel at a small zoom; they are skipped, so no
    // segment without length is inverted.
    if (i > 0 && (px != lastX || py != lastY)) gdi.Line(lastX, lastY, px, py);
    lastX = px;
    lastY = py;
  }
}

// The end angle must keep its value between calls: the caller starts it at 32767, the first call
// with three points sets it to the start angle, and calls with four continue from there.
void Puller::DrawArcFeedback(GDI& gdi, int n, int cx, int cy, int rx, int ry, int startPointer,
                             int endPointer, int& start, int& end) {
  constexpr int kUnset = 32767;
  if (n >= 3) {
    start = startPointer;
    if (end == kUnset) end = start;
    int mx, my;
    EllipsePoint(cx, cy, rx, ry, 0, start, mx, my);
    const int x = ToDeviceX(mx), y = ToDeviceY(my);
    gdi.Line(x - 2, y - 2, x + 3, y + 3);
    gdi.Line(x - 2, y + 2, x + 3, y - 3);
  }
  if (n < 4) {
    DrawArc(gdi, cx, cy, rx, ry, 0, 360, 0);
    return;
  }
  end = ContinueArcAngle(start, end, endPointer);
  DrawArc(gdi, cx, cy, rx, ry, start, end, 0);
}

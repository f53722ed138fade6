// The docking harbour on QMainWindow's tool-bar areas; floating bars are tool windows.
#include "platform/ui/THarbor.h"

#include <QMainWindow>
#include <QToolBar>
#include <algorithm>

#include "platform/ui/TDockableControlBar.h"
#include "platform/ui/TFrameWindow.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

QMainWindow* MainWindow(const TFrameWindow& frame) {
  return qobject_cast<QMainWindow*>(ImplOf(frame).widget);
}

QToolBar* BarWidget(const TDockableControlBar& bar) {
  return qobject_cast<QToolBar*>(ImplOf(bar).widget);
}

// The edges and the frame's tool-bar areas they stand on.
struct Edge {
  DockLocation location;
  Qt::ToolBarArea area;
};
constexpr Edge kEdges[] = {{DockLocation::Top, Qt::TopToolBarArea},
                           {DockLocation::Bottom, Qt::BottomToolBarArea},
                           {DockLocation::Left, Qt::LeftToolBarArea},
                           {DockLocation::Right, Qt::RightToolBarArea}};

DockLocation LocationOfArea(Qt::ToolBarArea area, DockLocation otherwise) {
  for (const Edge& edge : kEdges)
    if (edge.area == area) return edge.location;
  return otherwise;
}

Qt::ToolBarArea AreaOf(DockLocation location) {
  for (const Edge& edge : kEdges)
    if (edge.location == location) return edge.area;
  return Qt::NoToolBarArea;
}

bool Horizontal(DockLocation location) {
  return location == DockLocation::Top || location == DockLocation::Bottom;
}

// A value from outside (a setting) may be any number; the harbour floats what is no edge.
DockLocation Checked(DockLocation location) {
  const int value = static_cast<int>(location);
  return value >= static_cast<int>(DockLocation::Floating) &&
                 value <= static_cast<int>(DockLocation::Right)
             ? location
             : DockLocation::Floating;
}

Rect RectOf(const QRect& rect) {
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// The top edge's rim: an empty line of its own above the bars, never moved by the user and
// never listed among the bars.
QString RimName() { return QStringLiteral("zvTopEdgeRim"); }

QToolBar* FindRim(const QMainWindow& window) {
  return window.findChild<QToolBar*>(RimName(), Qt::FindDirectChildrenOnly);
}

QToolBar* MakeRim(QMainWindow& window) {
  auto* rim = new QToolBar(&window);
  rim->setObjectName(RimName());
  rim->setMovable(false);
  rim->setFloatable(false);
  rim->setFixedHeight(THarbor::kTopEdgeRim);
  rim->setContextMenuPolicy(Qt::PreventContextMenu);
  rim->toggleViewAction()->setVisible(false);
  return rim;
}

// The rim stands on the first line of the top edge while the edge holds bars; they follow
// from the next line on.
void PlaceRim(QMainWindow& window, bool wanted) {
  QToolBar* rim = FindRim(window);
  if (rim != nullptr) window.removeToolBar(rim);
  if (!wanted) {
    delete rim;
    return;
  }
  if (rim == nullptr) rim = MakeRim(window);
  window.addToolBar(Qt::TopToolBarArea, rim);
  rim->show();
  window.addToolBarBreak(Qt::TopToolBarArea);
}

}  // namespace

THarbor::THarbor(TFrameWindow& frame) : frame_(frame) {}

THarbor::~THarbor() = default;

THarbor::Place* THarbor::Find(const TDockableControlBar& bar) {
  auto it =
      std::find_if(places_.begin(), places_.end(), [&](const Place& p) { return p.bar == &bar; });
  return it != places_.end() ? &*it : nullptr;
}

const THarbor::Place* THarbor::Find(const TDockableControlBar& bar) const {
  return const_cast<THarbor*>(this)->Find(bar);
}

// The user may have dragged a bar to another edge or out of the frame since it was put.
DockLocation THarbor::LocationNow(const Place& place) const {
  const QMainWindow* window = MainWindow(frame_);
  const QToolBar* widget = BarWidget(*place.bar);
  if (window == nullptr || widget == nullptr) return place.location;
  if (widget->isWindow()) return DockLocation::Floating;
  return LocationOfArea(window->toolBarArea(widget), place.location);
}

bool THarbor::Insert(TDockableControlBar& bar, DockLocation location, Point point) {
  QMainWindow* window = MainWindow(frame_);
  if (window == nullptr || (!bar.IsWindow() && !bar.Create())) return false;
  location = Checked(location);
  Remove(bar);
  places_.push_back({&bar, location, point});
  QToolBar* widget = BarWidget(bar);
  if (location == DockLocation::Floating) {
    widget->setParent(window, Qt::Tool | Qt::WindowTitleHint);
    widget->setOrientation(Qt::Horizontal);
    widget->adjustSize();
    widget->move(point.x, point.y);
    widget->show();
    return true;
  }
  // A bar that floated becomes a child of the frame again before its edge takes it.
  if (widget->isWindow()) widget->setParent(window, Qt::Widget);
  Relayout(location);
  return true;
}

bool THarbor::Layout(TDockableControlBar& bar, Size size) {
  const Place* place = Find(bar);
  QToolBar* widget = BarWidget(bar);
  if (place == nullptr || widget == nullptr) return false;
  if (LocationNow(*place) != DockLocation::Floating) return true;
  widget->setOrientation(size.width >= size.height ? Qt::Horizontal : Qt::Vertical);
  widget->resize(std::max(size.width, 1), std::max(size.height, 1));
  return true;
}

bool THarbor::Move(TDockableControlBar& bar, Point point) {
  Place* place = Find(bar);
  if (place == nullptr) return false;
  return Insert(bar, LocationNow(*place), point);
}

void THarbor::Remove(TDockableControlBar& bar) {
  Place* place = Find(bar);
  if (place == nullptr) return;
  const DockLocation location = LocationNow(*place);
  places_.erase(places_.begin() + (place - places_.data()));
  QToolBar* widget = BarWidget(bar);
  QMainWindow* window = MainWindow(frame_);
  if (widget != nullptr && window != nullptr) {
    window->removeToolBar(widget);  // also one the user floated: it stays in the frame's layout
    widget->hide();
  }
  if (location != DockLocation::Floating) Relayout(location);
}

// Docks the edge's bars again in line order, a break before each new line.
void THarbor::Relayout(DockLocation location) {
  QMainWindow* window = MainWindow(frame_);
  if (window == nullptr) return;
  for (Place& place : places_) place.location = LocationNow(place);
  std::vector<Place> edge;
  for (const Place& place : places_)
    if (place.location == location) edge.push_back(place);
  const bool horizontal = Horizontal(location);
  std::stable_sort(edge.begin(), edge.end(), [horizontal](const Place& a, const Place& b) {
    const int lineA = horizontal ? a.point.y : a.point.x;
    const int lineB = horizontal ? b.point.y : b.point.x;
    if (lineA != lineB) return lineA < lineB;
    return (horizontal ? a.point.x : a.point.y) < (horizontal ? b.point.x : b.point.y);
  });
  for (const Place& place : edge) window->removeToolBar(BarWidget(*place.bar));
  const Qt::ToolBarArea area = AreaOf(location);
  if (location == DockLocation::Top) PlaceRim(*window, !edge.empty());
  for (std::size_t i = 0; i < edge.size(); ++i) {
    const bool newLine = i > 0 && (horizontal ? edge[i].point.y != edge[i - 1].point.y
                                              : edge[i].point.x != edge[i - 1].point.x);
    if (newLine) window->addToolBarBreak(area);
    QToolBar* widget = BarWidget(*edge[i].bar);
    window->addToolBar(area, widget);
    widget->show();
  }
}

bool THarbor::Contains(const TDockableControlBar& bar) const { return Find(bar) != nullptr; }

DockLocation THarbor::GetLocation(const TDockableControlBar& bar) const {
  const Place* place = Find(bar);
  return place != nullptr ? LocationNow(*place) : DockLocation::Floating;
}

Rect THarbor::GetBarRect(const TDockableControlBar& bar) const {
  const Place* place = Find(bar);
  const QToolBar* widget = BarWidget(bar);
  if (place == nullptr || widget == nullptr) return {};
  if (LocationNow(*place) != DockLocation::Floating) return RectOf(widget->geometry());
  // Qt moves a window by its frame's corner and sizes it without the frame.
  return RectOf(QRect(widget->frameGeometry().topLeft(), widget->size()));
}

Rect THarbor::GetEdgeRect(DockLocation location) const {
  const QMainWindow* window = MainWindow(frame_);
  if (window == nullptr || Checked(location) == DockLocation::Floating) return {};
  QRect edge;
  for (const Place& place : places_)
    if (LocationNow(place) == location) edge |= BarWidget(*place.bar)->geometry();
  if (edge.isNull()) return {};
  if (location == DockLocation::Top) {
    if (const QToolBar* rim = FindRim(*window)) edge |= rim->geometry();
  }
  return RectOf(edge);
}

}  // namespace platform

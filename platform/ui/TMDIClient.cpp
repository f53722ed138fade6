// The MDI client on QMdiArea: activation told to the children, and their arrangement.
#include "platform/ui/TMDIClient.h"

#include <algorithm>

#include "platform/ui/MdiArea_p.h"
#include "platform/ui/TMDIChild.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {

QMdiArea* AreaOf(const TMDIClient& client) {
  return qobject_cast<QMdiArea*>(ImplOf(client).widget);
}

TMDIChild* ChildOf(const QMdiSubWindow* sub) {
  return dynamic_cast<TMDIChild*>(WindowOfWidget(sub));
}

TMDIClient::TMDIClient() : TWindow(nullptr) {
  Attr.Style = WS_CHILD | WS_VISIBLE;
  Responses.AddCommand(CM_CASCADECHILDREN, [this] { CascadeChildren(); });
  Responses.AddCommand(CM_TILECHILDREN, [this] { TileChildren(); });
  Responses.AddCommand(CM_TILECHILDRENHORIZ, [this] { TileChildren(true); });
  Responses.AddCommand(CM_ARRANGEICONS, [this] { ArrangeIcons(); });
  Responses.AddCommand(CM_CLOSECHILDREN, [this] { CloseChildren(); });
}

TMDIClient::~TMDIClient() {
  // The children go while this is still a client, silently: later the base's destructor
  // would reach them with this object half gone.
  Destroy();
  watching_ = false;
  while (!GetChildren().empty()) delete GetChildren().back();
}

bool TMDIClient::PerformCreate() {
  TWindow* parent = GetParent();
  if (parent == nullptr || !parent->IsWindow()) return false;
  auto* area = new QMdiArea(ImplOf(*parent).Container());
  ImplOf(*this).Attach(area, area);
  // The area outlives the client's window for a moment (it is deleted later): it reaches
  // the client only while bound to it.
  QObject::connect(area, &QMdiArea::subWindowActivated, area, [area] {
    if (auto* client = dynamic_cast<TMDIClient*>(WindowOfWidget(area))) client->NoteActivation();
  });
  active_ = nullptr;
  watching_ = true;
  return true;
}

void TMDIClient::CleanupWindow() {
  watching_ = false;
  active_ = nullptr;
}

std::vector<TMDIChild*> TMDIClient::GetMDIChildren() const {
  std::vector<TMDIChild*> children;
  for (TWindow* window : GetChildren()) {
    auto* child = dynamic_cast<TMDIChild*>(window);
    if (child != nullptr && child->IsWindow()) children.push_back(child);
  }
  return children;
}

void TMDIClient::NoteActivation() {
  QMdiArea* area = AreaOf(*this);
  if (!watching_ || area == nullptr) return;
  TMDIChild* now = ChildOf(area->currentSubWindow());
  // Qt deactivates the children while the frame is not the active window; an MDI child
  // stays active then.
  if (now == nullptr && !GetMDIChildren().empty()) return;
  Switch(now);
}

void TMDIClient::NoteChildGone(TMDIChild& child) {
  QMdiArea* area = AreaOf(*this);
  if (!watching_ || area == nullptr || &child != active_) return;
  // The next one in the order of activation, the most recent last.
  const QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto sub = order.rbegin(); sub != order.rend(); ++sub) {
    if (TMDIChild* next = ChildOf(*sub); next != nullptr && next != &child) {
      area->setActiveSubWindow(*sub);
      Switch(next);
      return;
    }
  }
  Switch(nullptr);
}

void TMDIClient::Forget(TMDIChild& child) {
  if (active_ == &child) active_ = nullptr;
}

void TMDIClient::Switch(TMDIChild* now) {
  if (now == active_) return;
  TMDIChild* before = active_;
  active_ = now;
  const auto wParam = reinterpret_cast<std::uintptr_t>(static_cast<TWindow*>(before));
  const auto lParam = reinterpret_cast<std::intptr_t>(static_cast<TWindow*>(now));
  if (before != nullptr) before->SendMessage(WM_MDIACTIVATE, wParam, lParam);
  // The first handler may have moved activation on.
  if (now != nullptr && active_ == now) now->SendMessage(WM_MDIACTIVATE, wParam, lParam);
}

void TMDIClient::CascadeChildren() {
  if (QMdiArea* area = AreaOf(*this)) area->cascadeSubWindows();
}

void TMDIClient::TileChildren(bool oneAboveAnother) {
  QMdiArea* area = AreaOf(*this);
  if (area == nullptr) return;
  if (!oneAboveAnother) {
    area->tileSubWindows();
    return;
  }
  std::vector<QMdiSubWindow*> shown;
  for (TMDIChild* child : GetMDIChildren()) {
    QWidget* sub = ImplOf(*child).widget;
    if (sub->isVisible() && !sub->isMinimized()) shown.push_back(static_cast<QMdiSubWindow*>(sub));
  }
  if (shown.empty()) return;
  const QRect space = area->viewport()->rect();
  const int height = space.height() / static_cast<int>(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i]->showNormal();
    shown[i]->setGeometry(0, static_cast<int>(i) * height, space.width(), height);
  }
}

void TMDIClient::ArrangeIcons() {
  QMdiArea* area = AreaOf(*this);
  if (area == nullptr) return;
  int x = 0;
  const int bottom = area->viewport()->height();
  for (TMDIChild* child : GetMDIChildren()) {
    QWidget* sub = ImplOf(*child).widget;
    if (!sub->isMinimized()) continue;
    sub->move(x, bottom - sub->height());
    x += sub->width();
  }
}

bool TMDIClient::CloseChildren() {
  if (!CanClose()) return false;
  for (TMDIChild* child : GetMDIChildren()) child->Destroy();
  return true;
}

}  // namespace platform

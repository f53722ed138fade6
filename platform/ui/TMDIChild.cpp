// The MDI child on QMdiSubWindow: its client as the sub-window's widget, its activation, and
// its deletion after its window closed.
#include "platform/ui/TMDIChild.h"

#include <QEvent>
#include <QObject>

#include "platform/ui/MdiArea_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/TMDIClient.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {

/// Watches the child's sub-window: its hiding after the child's window went, and its end.
struct TMDIChild::Watch final : QObject {
  explicit Watch(TMDIChild& owner) : child(owner) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && !child.IsWindow()) child.client_.NoteChildGone(child);
    return false;
  }

  /// The sub-window is gone for good: a child closed while its client lives goes too.
  void SubWindowDeleted() {
    if (!child.IsWindow() && child.client_.watching_) delete &child;
  }

  TMDIChild& child;
};

TMDIChild::TMDIChild(TMDIClient& parent, const char* title, TWindow* client)
    : TFrameWindow(&parent, title, client), client_(parent) {
  Attr.Style = WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE;
}

TMDIChild::~TMDIChild() {
  watch_.reset();  // no more notes from the sub-window
  client_.Forget(*this);
}

bool TMDIChild::PerformCreate() {
  QMdiArea* area = client_.IsWindow() ? AreaOf(client_) : nullptr;
  if (area == nullptr) return false;
  auto* sub = new QMdiSubWindow;
  // Closing goes through WM_CLOSE and Destroy; the window object decides when it goes.
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  area->addSubWindow(sub);
  ImplOf(*this).Attach(sub, sub);
  sub->setWindowTitle(ToQString(ImplOf(*this).title));
  ShowIcon();
  if (Attr.W != CW_USEDEFAULT && Attr.H != CW_USEDEFAULT) sub->resize(Attr.W, Attr.H);
  if (Attr.X != CW_USEDEFAULT && Attr.Y != CW_USEDEFAULT) sub->move(Attr.X, Attr.Y);
  watch_ = std::make_unique<Watch>(*this);
  sub->installEventFilter(watch_.get());
  Watch* watch = watch_.get();
  QObject::connect(sub, &QObject::destroyed, watch, [watch] { watch->SubWindowDeleted(); });
  return true;
}

void TMDIChild::SetupWindow() {
  TFrameWindow::SetupWindow();
  auto* sub = qobject_cast<QMdiSubWindow*>(ImplOf(*this).widget);
  if (sub == nullptr) return;
  if (TWindow* client = GetClientWindow(); client != nullptr && client->IsWindow()) {
    sub->setWidget(ImplOf(*client).widget);
  }
  if ((Attr.Style & WS_VISIBLE) == 0) return;
  if (Attr.Style & WS_MAXIMIZE) {
    sub->showMaximized();
  } else if (Attr.Style & WS_MINIMIZE) {
    sub->showMinimized();
  } else {
    sub->show();
  }
  BringWindowToTop();
}

void TMDIChild::BringWindowToTop() {
  auto* sub = qobject_cast<QMdiSubWindow*>(ImplOf(*this).widget);
  QMdiArea* area = client_.IsWindow() ? AreaOf(client_) : nullptr;
  if (sub == nullptr || area == nullptr) return;
  area->setActiveSubWindow(sub);
  // Qt may keep the activation to itself while the frame is not the active window.
  client_.Switch(this);
}

void TMDIChild::CloseWindow() {
  if (IsWindow()) ImplOf(*this).widget->close();
}

bool TMDIChild::IsZoomed() const { return IsWindow() && ImplOf(*this).widget->isMaximized(); }

bool TMDIChild::IsIconic() const { return IsWindow() && ImplOf(*this).widget->isMinimized(); }

}  // namespace platform

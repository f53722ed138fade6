// The frame window on QMainWindow: its client in the middle, its menu bar on top, its keys.
#include "platform/ui/TFrameWindow.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <utility>

#include "platform/ui/CommandRoute_p.h"
#include "platform/ui/IconResources_p.h"
#include "platform/ui/MenuBarKeeper_p.h"
#include "platform/ui/MenuImpl_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

QMainWindow* MainWindow(const TWindow& frame) {
  return qobject_cast<QMainWindow*>(ImplOf(frame).widget);
}

}  // namespace

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* client, bool shrinkToClient)
    : TWindow(parent, title),
      client_(client),
      shrinkToClient_(shrinkToClient),
      barKeeper_(std::make_shared<MenuBarKeeper>()) {
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  if (client_ == nullptr) return;
  // The frame adopts the client.
  if (TWindow* old = client_->GetParent()) std::erase(ImplOf(*old).children, client_);
  ImplOf(*client_).parent = this;
  ImplOf(*this).children.push_back(client_);
  client_->Attr.Style = (client_->Attr.Style | WS_CHILD | WS_VISIBLE) & ~(WS_POPUP | WS_CAPTION);
}

TFrameWindow::~TFrameWindow() = default;

bool TFrameWindow::PerformCreate() {
  auto* frame = new QMainWindow(OwnerWidget(GetParent()), Qt::Window);
  ImplOf(*this).Attach(frame, frame);
  frame->setWindowTitle(ToQString(ImplOf(*this).title));
  if (Attr.X != CW_USEDEFAULT && Attr.Y != CW_USEDEFAULT) frame->move(Attr.X, Attr.Y);
  if (Attr.W != CW_USEDEFAULT && Attr.H != CW_USEDEFAULT) frame->resize(Attr.W, Attr.H);
  ShowMenu();
  ShowIcon();
  return true;
}

void TFrameWindow::SetIcon(int iconResId) {
  iconResId_ = iconResId;
  ShowIcon();
}

void TFrameWindow::ShowIcon() {
  if (IsWindow() && iconResId_ != 0)
    ImplOf(*this).widget->setWindowIcon(IconOfResource(iconResId_));
}

void TFrameWindow::SetupWindow() {
  TWindow::SetupWindow();
  QMainWindow* frame = MainWindow(*this);
  if (client_ == nullptr || !client_->IsWindow() || frame == nullptr) return;
  frame->setCentralWidget(ImplOf(*client_).widget);
  if (shrinkToClient_ && client_->Attr.W != CW_USEDEFAULT && client_->Attr.H != CW_USEDEFAULT) {
    const int menuHeight =
        frame->menuWidget() != nullptr ? frame->menuWidget()->sizeHint().height() : 0;
    frame->resize(client_->Attr.W, client_->Attr.H + menuHeight);
  }
}

void TFrameWindow::AssignMenu(std::unique_ptr<TMenu> menu) {
  std::unique_ptr<TMenu> replaced = std::exchange(menu_, std::move(menu));
  ShowMenu(std::move(replaced));
}

void TFrameWindow::DrawMenuBar() { ShowMenu(); }

void TFrameWindow::ShowMenu(std::unique_ptr<TMenu> replaced) {
  QMainWindow* frame = MainWindow(*this);
  if (frame == nullptr) return;
  auto* old = qobject_cast<QMenuBar*>(frame->menuWidget());
  QMenuBar* bar = menu_ != nullptr ? new QMenuBar(frame) : nullptr;
  // What others put in the old bar's corners (a maximised child's buttons) moves on.
  for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
    QWidget* widget = old != nullptr && bar != nullptr ? old->cornerWidget(corner) : nullptr;
    if (widget != nullptr) bar->setCornerWidget(widget, corner);
  }
  // Qt would delete the bar shown now when the next one is set; the keeper holds it instead
  // while a command chosen from it may still run.
  barKeeper_->Retire(old, std::move(replaced));
  if (bar == nullptr) return;
  ImplOf(*menu_).Fill(bar, *this);
  frame->setMenuBar(bar);
}

TWindow* TFrameWindow::GetCommandTarget() const {
  for (TWindow* window = TWindow::GetFocus(); window != nullptr; window = window->GetParent()) {
    if (window == this) return TWindow::GetFocus();
  }
  return client_ != nullptr ? client_ : const_cast<TFrameWindow*>(this);
}

std::vector<TWindow*> TFrameWindow::GetCommandRoute() const {
  std::vector<TWindow*> route;
  const auto climbToFrame = [this, &route](TWindow* from) {
    for (TWindow* window = from; window != nullptr && window != this; window = window->GetParent())
      route.push_back(window);
  };
  climbToFrame(GetCommandTarget());
  if (client_ != nullptr && std::find(route.begin(), route.end(), client_) == route.end())
    climbToFrame(client_);
  for (TWindow* window = const_cast<TFrameWindow*>(this); window != nullptr;
       window = window->GetParent())
    route.push_back(window);
  return route;
}

bool TFrameWindow::RouteMenuCommand(unsigned id) {
  const MenuBarKeeper::Running running(barKeeper_);
  return RouteCommandAlong(GetCommandRoute(), id);
}

void TFrameWindow::RouteMenuCommandEnable(TCommandEnabler& enabler) {
  RouteCommandEnableAlong(GetCommandRoute(), enabler);
}

bool TFrameWindow::PreProcessMsg(const TMessage& msg) {
  const unsigned command = keys_.Translate(msg);
  if (command == 0) return TWindow::PreProcessMsg(msg);
  TCommandEnabler enabler(command);
  RouteMenuCommandEnable(enabler);
  if (enabler.GetEnabled()) RouteMenuCommand(command);
  return true;
}

}  // namespace platform

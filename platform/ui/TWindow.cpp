// The window object: life of its platform window, placing, texts, focus, painting, timers,
// scroll bars and its child controls by id.
#include "platform/ui/TWindow.h"

#include <QApplication>
#include <QCursor>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "platform/Big5.h"
#include "platform/StateReset.h"
#include "platform/ui/CommandRoute_p.h"
#include "platform/ui/EventBridge_p.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TimerQueue_p.h"
#include "platform/ui/WidgetAccess_p.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowCanvas_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

TWindow* gCapture = nullptr;

[[maybe_unused]] const bool kTWindowResetRegistered =
    RegisterStateReset("mouse capture", [] { gCapture = nullptr; });

Qt::WindowFlags TopLevelFlags(unsigned style) {
  Qt::WindowFlags flags = Qt::Window;
  if ((style & WS_CAPTION) != WS_CAPTION) return flags | Qt::FramelessWindowHint;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

bool IsSet(int value) { return value != CW_USEDEFAULT; }

}  // namespace

TWindow::TWindow() : impl_(std::make_unique<Impl>(*this, nullptr)) {}

TWindow::TWindow(TWindow* parent, const char* title) : TWindow() { Init(parent, title); }

void TWindow::Init(TWindow* parent, const char* title) {
  if (impl_->parent != nullptr) std::erase(impl_->parent->impl_->children, this);
  impl_->parent = parent;
  if (parent != nullptr) parent->impl_->children.push_back(this);
  impl_->title = title != nullptr ? title : "";
}

TWindow::~TWindow() {
  Destroy();
  while (!impl_->children.empty()) delete impl_->children.back();
  if (impl_->parent != nullptr) std::erase(impl_->parent->impl_->children, this);
  if (gCapture == this) gCapture = nullptr;
}

bool TWindow::Create() {
  if (IsWindow()) return true;
  if (!EnsureWindowApplication() || !PerformCreate()) return false;
  impl_->childFailed = false;
  SetupWindow();
  // A window whose children cannot all be made is not made either.
  if (impl_->childFailed) Destroy();
  if (IsWindow() && impl_->widget->isWindow() && (Attr.Style & WS_VISIBLE)) impl_->widget->show();
  return IsWindow();
}

bool TWindow::PerformCreate() {
  TWindow* parent = impl_->parent;
  const bool child = (Attr.Style & WS_CHILD) != 0;
  if (child && (parent == nullptr || !parent->IsWindow())) return false;
  QWidget* outer = child ? new QWidget(parent->impl_->Container())
                         : new QWidget(OwnerWidget(parent), TopLevelFlags(Attr.Style));
  impl_->MakeCanvas(outer);
  impl_->Attach(outer, impl_->canvas);
  if (!child) outer->setWindowTitle(QString::fromStdString(Big5ToUtf8(impl_->title)));
  if (IsSet(Attr.X) && IsSet(Attr.Y)) outer->move(Attr.X, Attr.Y);
  if (IsSet(Attr.W) && IsSet(Attr.H)) outer->resize(std::max(0, Attr.W), std::max(0, Attr.H));
  outer->setEnabled((Attr.Style & WS_DISABLED) == 0);
  if (child) outer->setVisible((Attr.Style & WS_VISIBLE) != 0);
  return true;
}

void TWindow::Destroy() {
  if (!IsWindow()) return;
  CleanupWindow();
  for (TWindow* child : std::vector<TWindow*>(impl_->children)) child->Destroy();
  TimerQueue::Instance().KillAll(this);
  if (gCapture == this) gCapture = nullptr;
  impl_->Detach();
}

bool TWindow::IsWindow() const { return impl_->widget != nullptr; }

TWindow* TWindow::GetParent() const { return impl_->parent; }

TWindow* TWindow::ChildWithId(int id) const {
  for (TWindow* child : impl_->children) {
    if (child->GetId() == id) return child;
  }
  return nullptr;
}

const std::vector<TWindow*>& TWindow::GetChildren() const { return impl_->children; }

void TWindow::SetupWindow() {
  for (TWindow* child : std::vector<TWindow*>(impl_->children)) {
    if (!child->IsWindow() && !child->Create()) impl_->childFailed = true;
  }
}

void TWindow::CleanupWindow() {}

bool TWindow::CanClose() {
  return std::all_of(impl_->children.begin(), impl_->children.end(),
                     [](TWindow* child) { return !child->IsWindow() || child->CanClose(); });
}

void TWindow::Paint(DrawDevice&, bool, const Rect&) {}

bool TWindow::PreProcessMsg(const TMessage&) { return false; }

bool TWindow::IdleAction(long idleCount) {
  bool more = false;
  for (TWindow* child : std::vector<TWindow*>(impl_->children)) {
    if (child->IsWindow()) more = child->IdleAction(idleCount) || more;
  }
  return more;
}

TResult TWindow::SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  Impl::PlatformEvent* saved = impl_->current;
  impl_->current = nullptr;
  bool handled = false;
  const QPointer<EventBridge> alive(impl_->bridge.get());
  const TResult result = impl_->Dispatch(TMessage{message, wParam, lParam}, handled);
  // A handler may have deleted the window. A platform event being dispatched means the
  // window has its bridge, which goes with it.
  if (saved != nullptr && alive) impl_->current = saved;
  return result;
}

void TWindow::DefaultProcessing() {
  Impl::PlatformEvent* event = impl_->current;
  if (event == nullptr || event->defaultDone) return;
  event->defaultDone = true;
  if (event->defaultAction) {
    event->defaultAction();
  } else {
    // Straight to the widget, past the event filter that brought the message here.
    event->target->event(event->event);
  }
}

bool TWindow::RouteCommand(unsigned id) { return RouteCommandAlong(SelfAndParents(this), id); }

void TWindow::RouteCommandEnable(TCommandEnabler& enabler) {
  RouteCommandEnableAlong(SelfAndParents(this), enabler);
}

void TWindow::Show(int showCode) {
  if (!IsWindow()) return;
  QWidget* widget = impl_->widget;
  switch (showCode) {
    case SW_HIDE:
      widget->hide();
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
      widget->showMinimized();
      break;
    case SW_SHOWMAXIMIZED:
      widget->showMaximized();
      break;
    case SW_RESTORE:
      widget->showNormal();
      break;
    case SW_SHOWNOACTIVATE:
      widget->setAttribute(Qt::WA_ShowWithoutActivating);
      widget->show();
      break;
    default:
      widget->show();
      break;
  }
  Attr.Style = showCode == SW_HIDE ? Attr.Style & ~WS_VISIBLE : Attr.Style | WS_VISIBLE;
}

bool TWindow::IsWindowVisible() const { return IsWindow() && impl_->widget->isVisible(); }

void TWindow::EnableWindow(bool enable) {
  Attr.Style = enable ? Attr.Style & ~WS_DISABLED : Attr.Style | WS_DISABLED;
  if (IsWindow()) impl_->widget->setEnabled(enable);
}

bool TWindow::IsWindowEnabled() const {
  return IsWindow() ? impl_->widget->isEnabled() : (Attr.Style & WS_DISABLED) == 0;
}

void TWindow::MoveWindow(int x, int y, int width, int height, bool repaint) {
  if (!IsWindow()) {
    Attr.X = x;
    Attr.Y = y;
    Attr.W = width;
    Attr.H = height;
    return;
  }
  QWidget* widget = impl_->widget;
  if (widget->isWindow()) {
    // The size asked for includes the frame, as GetWindowRect gives it.
    const QSize frame = widget->frameGeometry().size() - widget->geometry().size();
    widget->move(x, y);
    widget->resize(std::max(0, width - frame.width()), std::max(0, height - frame.height()));
  } else {
    widget->setGeometry(x, y, std::max(0, width), std::max(0, height));
  }
  if (repaint) UpdateWindow();
}

Rect TWindow::GetWindowRect() const {
  if (!IsWindow()) {
    return {Attr.X, Attr.Y, Attr.X + Attr.W, Attr.Y + Attr.H};
  }
  const QWidget* widget = impl_->widget;
  const QRect rect = widget->isWindow() ? widget->frameGeometry() : widget->geometry();
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

Rect TWindow::GetClientRect() const {
  if (!IsWindow()) return {};
  return {0, 0, impl_->client->width(), impl_->client->height()};
}

Point TWindow::ClientToScreen(Point point) const {
  if (!IsWindow()) return point;
  const QPoint global = impl_->client->mapToGlobal(QPoint(point.x, point.y));
  return {global.x(), global.y()};
}

Point TWindow::ScreenToClient(Point point) const {
  if (!IsWindow()) return point;
  const QPoint local = impl_->client->mapFromGlobal(QPoint(point.x, point.y));
  return {local.x(), local.y()};
}

unsigned TWindow::GetStyle() const { return Attr.Style; }

void TWindow::SetStyle(unsigned style) {
  const unsigned changed = style ^ Attr.Style;
  Attr.Style = style;
  if (!IsWindow()) return;
  if (changed & WS_VISIBLE) Show(style & WS_VISIBLE ? SW_SHOW : SW_HIDE);
  if (changed & WS_DISABLED) impl_->widget->setEnabled((style & WS_DISABLED) == 0);
  if (changed & (WS_HSCROLL | WS_VSCROLL)) impl_->ApplyScrollBarStyle();
}

void TWindow::SetMinimumTrackingSize(int width, int height) {
  if (IsWindow()) impl_->widget->setMinimumSize(std::max(0, width), std::max(0, height));
}

void TWindow::SetCaption(const char* big5Title) { SetWindowText(big5Title); }

void TWindow::SetWindowText(const char* big5Text) {
  const std::string text = big5Text != nullptr ? big5Text : "";
  impl_->title = text;
  if (!IsWindow()) return;
  if (impl_->widget->isWindow()) {
    SetWidgetText(impl_->widget, text);
  } else if (impl_->canvas) {
    Invalidate();
  } else {
    impl_->programmatic = true;
    SetWidgetText(impl_->client, text);
    impl_->programmatic = false;
  }
}

std::string TWindow::GetWindowText() const {
  if (!IsWindow() || impl_->widget->isWindow() || impl_->canvas) return impl_->title;
  return WidgetText(impl_->client);
}

int TWindow::GetWindowText(char* buffer, int size) const {
  if (buffer == nullptr || size <= 0) return 0;
  const std::string text = GetWindowText();
  const std::size_t length = Big5CutLength(text, static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

int TWindow::GetWindowTextLength() const { return static_cast<int>(GetWindowText().size()); }

bool TWindow::WindowTextConverts() const {
  // A caption is set from Big5 alone.
  if (!IsWindow() || impl_->widget->isWindow() || impl_->canvas) return true;
  return WidgetTextConverts(impl_->client);
}

void TWindow::SetFocus() {
  if (!IsWindow()) return;
  QWidget* target = impl_->client;
  if (!target->window()->isActiveWindow()) target->window()->activateWindow();
  target->setFocus(Qt::OtherFocusReason);
}

TWindow* TWindow::GetFocus() {
  for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
       widget = widget->parentWidget()) {
    if (TWindow* window = WindowOfWidget(widget)) return window;
  }
  return nullptr;
}

void TWindow::SetCapture() { gCapture = this; }

void TWindow::ReleaseCapture() {
  if (gCapture == this) gCapture = nullptr;
}

TWindow* TWindow::GetCapture() { return gCapture; }

void TWindow::SetCursor(WindowCursor shape) {
  if (IsWindow()) impl_->client->setCursor(QCursor(QtCursorShape(shape)));
}

void TWindow::SetInputMethodRect(const Rect& rect) {
  if (!IsWindow() || impl_->canvas == nullptr) return;
  impl_->canvas->SetCursorRect(
      QRect(QPoint(rect.left, rect.top),
            QSize(std::max(1, rect.right - rect.left), std::max(1, rect.bottom - rect.top))));
}

void TWindow::Invalidate(bool erase) {
  if (!IsWindow()) return;
  InvalidateRect(GetClientRect(), erase);
}

void TWindow::InvalidateRect(const Rect& rect, bool erase) {
  if (!IsWindow()) return;
  const QRect area = QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top)
                         .intersected(impl_->client->rect());
  if (area.isEmpty()) return;
  if (impl_->canvas) {
    impl_->invalid += area;
    impl_->eraseInvalid = impl_->eraseInvalid || erase;
  }
  impl_->client->update(area);
}

void TWindow::UpdateWindow() {
  if (!IsWindow() || !impl_->canvas) return;
  // The screen shows at once what was invalid, with every other area waiting to be shown;
  // nothing else is painted again.
  const QRect painted = impl_->Validate();
  if (!painted.isEmpty() && impl_->canvas->isVisible()) impl_->canvas->repaint(painted);
}

const BackingStore* TWindow::GetBackingStore() const { return impl_->store.get(); }

bool TWindow::SetTimer(unsigned id, unsigned milliseconds) {
  if (!IsWindow()) return false;
  TimerQueue::Instance().Set(this, id, milliseconds);
  return true;
}

bool TWindow::KillTimer(unsigned id) { return TimerQueue::Instance().Kill(this, id); }

void TWindow::SetScrollRange(int bar, int min, int max, bool) {
  if (bar != SB_HORZ && bar != SB_VERT) return;
  Impl::Bar& state = impl_->bars[static_cast<std::size_t>(bar)];
  state.min = min;
  state.max = std::max(min, max);
  state.pos = std::clamp(state.pos, state.min, state.max);
  if (state.widget) {
    state.widget->setRange(state.min, state.max);
    state.widget->setValue(state.pos);
  }
}

void TWindow::GetScrollRange(int bar, int& min, int& max) const {
  if (bar != SB_HORZ && bar != SB_VERT) return;
  const Impl::Bar& state = impl_->bars[static_cast<std::size_t>(bar)];
  min = state.min;
  max = state.max;
}

int TWindow::SetScrollPos(int bar, int pos, bool) {
  if (bar != SB_HORZ && bar != SB_VERT) return 0;
  Impl::Bar& state = impl_->bars[static_cast<std::size_t>(bar)];
  const int previous = state.pos;
  state.pos = std::clamp(pos, state.min, state.max);
  if (state.widget) state.widget->setValue(state.pos);
  return previous;
}

int TWindow::GetScrollPos(int bar) const {
  if (bar != SB_HORZ && bar != SB_VERT) return 0;
  return impl_->bars[static_cast<std::size_t>(bar)].pos;
}

void TWindow::SetDlgItemText(int id, const char* big5Text) {
  if (TWindow* child = ChildWithId(id)) child->SetWindowText(big5Text);
}

std::string TWindow::GetDlgItemText(int id) const {
  const TWindow* child = ChildWithId(id);
  return child != nullptr ? child->GetWindowText() : std::string();
}

int TWindow::GetDlgItemText(int id, char* buffer, int size) const {
  if (const TWindow* child = ChildWithId(id)) return child->GetWindowText(buffer, size);
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  return 0;
}

void TWindow::CheckDlgButton(int id, int state) {
  TWindow* child = ChildWithId(id);
  if (child == nullptr || !child->IsWindow()) return;
  child->impl_->programmatic = true;
  SetWidgetCheck(child->impl_->client, state);
  child->impl_->programmatic = false;
}

int TWindow::IsDlgButtonChecked(int id) const {
  const TWindow* child = ChildWithId(id);
  if (child == nullptr || !child->IsWindow()) return BF_UNCHECKED;
  return WidgetCheck(child->impl_->client);
}

void TWindow::CheckRadioButton(int firstId, int lastId, int checkId) {
  for (TWindow* child : impl_->children) {
    const int id = child->GetId();
    if (id >= firstId && id <= lastId && id != checkId) CheckDlgButton(id, BF_UNCHECKED);
  }
  CheckDlgButton(checkId, BF_CHECKED);
}

}  // namespace platform

// The Qt side of a window: binding to widgets, dispatch through the response table, the
// canvas with its backing store and scroll bars, and painting into the store.
#include "platform/ui/WindowImpl_p.h"

#include <QGridLayout>
#include <QVariant>

#include "platform/ui/EventBridge_p.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TUpDown.h"
#include "platform/ui/WindowCanvas_p.h"

namespace platform {
namespace {

constexpr char kWindowProperty[] = "zavonWindow";

QVariant WindowValue(TWindow* window) {
  return QVariant::fromValue(reinterpret_cast<quintptr>(window));
}

unsigned ScrollCodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub:
      return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd:
      return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub:
      return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum:
      return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
      return SB_BOTTOM;
    default:
      return SB_ENDSCROLL;
  }
}

}  // namespace

TWindow* WindowOfWidget(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  const QVariant value = widget->property(kWindowProperty);
  return value.isValid() ? reinterpret_cast<TWindow*>(value.value<quintptr>()) : nullptr;
}

QWidget* OwnerWidget(const TWindow* parent) {
  if (parent == nullptr || !parent->IsWindow()) return nullptr;
  return ImplOf(*parent).widget->window();
}

TWindow::Impl::Impl(TWindow& owner, TWindow* parentWindow) : self(owner), parent(parentWindow) {}

TWindow::Impl::~Impl() {
  if (canvas) canvas->SetOwner(nullptr);
}

QWidget* TWindow::Impl::Container() const {
  if (canvas) return canvas;
  return widget;
}

void TWindow::Impl::Attach(QWidget* outer, QWidget* inputTarget) {
  widget = outer;
  client = inputTarget;
  bridge = std::make_unique<EventBridge>(self);
  outer->installEventFilter(bridge.get());
  outer->setProperty(kWindowProperty, WindowValue(&self));
  if (inputTarget != outer) {
    inputTarget->installEventFilter(bridge.get());
    inputTarget->setProperty(kWindowProperty, WindowValue(&self));
  }
}

void TWindow::Impl::Detach() {
  QWidget* outer = widget;
  for (QWidget* bound : {outer, client.data()}) {
    if (bound == nullptr) continue;
    bound->removeEventFilter(bridge.get());
    bound->setProperty(kWindowProperty, QVariant());
  }
  if (canvas) canvas->SetOwner(nullptr);
  bridge.reset();
  store.reset();
  invalid = QRegion();
  widget = nullptr;
  client = nullptr;
  canvas = nullptr;
  // Deleted when the event loop comes back to it: this may run inside one of its handlers.
  if (ownsWidget && outer != nullptr) {
    outer->hide();
    outer->deleteLater();
  }
}

TResult TWindow::Impl::Dispatch(const TMessage& msg, bool& handled) {
  handled = false;
  if (msg.Message == WM_COMMAND) {
    if (auto notify = self.Responses.FindNotify(msg.WParamLo(), msg.WParamHi())) {
      handled = true;
      return notify(msg);
    }
    if (msg.WParamHi() <= 1) {  // a click, a menu item or an accelerator
      if (auto command = self.Responses.FindCommand(msg.WParamLo())) {
        handled = true;
        command();
      }
    }
    return 0;
  }
  if (msg.Message == WM_NOTIFY && msg.LParam != 0) {
    const auto* record = reinterpret_cast<const TUpDownNotify*>(msg.LParam);
    if (auto notify =
            self.Responses.FindNotify(static_cast<unsigned>(record->IdFrom), record->Code)) {
      handled = true;
      return notify(msg);
    }
    return 0;
  }
  if (auto handler = self.Responses.FindMessage(msg.Message)) {
    handled = true;
    return handler(msg);
  }
  return 0;
}

bool TWindow::Impl::ChildNotify(int id, unsigned code, std::intptr_t lParam, TResult* result) {
  TMessage msg;
  if (code == UDN_DELTAPOS) {
    msg = TMessage{WM_NOTIFY, static_cast<std::uintptr_t>(id), lParam};
  } else {
    msg = TMessage{WM_COMMAND, (static_cast<std::uintptr_t>(id) & 0xFFFF) | (code & 0xFFFF) << 16,
                   lParam};
  }
  PlatformEvent* saved = current;
  current = nullptr;
  const QPointer<EventBridge> alive(bridge.get());
  bool handled = false;
  const TResult value = Dispatch(msg, handled);
  // The window may be gone after its handler.
  if (alive) current = saved;
  if (result != nullptr) *result = value;
  return handled;
}

bool TWindow::Impl::NotifyParent(unsigned code, std::intptr_t lParam, TResult* result) {
  if (parent == nullptr) return false;
  return ImplOf(*parent).ChildNotify(self.GetId(), code, lParam, result);
}

QRect TWindow::Impl::Validate() {
  if (!canvas || store == nullptr) return {};
  if (store->Caps().width != canvas->width() || store->Caps().height != canvas->height() ||
      store->PixelRatio() != canvas->devicePixelRatioF()) {
    ResizeStore(canvas->width(), canvas->height());
  }
  if (invalid.isEmpty()) return {};
  const QRect area = invalid.boundingRect();
  const bool erase = eraseInvalid;
  invalid = QRegion();
  eraseInvalid = false;
  const Rect rect{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
  store->ResetState();
  store->SetClipRect(rect);
  if (erase) store->Fill(rect, background);
  self.Paint(*store, erase, rect);
  store->ResetState();
  return area;
}

void TWindow::Impl::ResizeStore(int width, int height) {
  if (store == nullptr) return;
  // At the screen's pixel ratio, so that a window on a high-density screen is drawn at its
  // resolution rather than at one pixel a window pixel and enlarged.
  // All of it is erased and painted before the screen shows any of it.
  store->ResizeForRepaint(width, height, background, canvas ? canvas->devicePixelRatioF() : 1.0);
  invalid = QRegion(0, 0, width, height);
  eraseInvalid = true;
}

void TWindow::Impl::ClientResized(int width, int height) {
  ResizeStore(width, height);
  const bool minimized = widget && (widget->window()->windowState() & Qt::WindowMinimized);
  if (!minimized) self.SendMessage(WM_SIZE, SIZE_RESTORED, MakeLParam(width, height));
}

void TWindow::Impl::MakeCanvas(QWidget* outer) {
  auto* grid = new QGridLayout(outer);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  canvas = new WindowCanvas(outer);
  canvas->SetOwner(this);
  grid->addWidget(canvas, 0, 0);
  for (int kind : {SB_HORZ, SB_VERT}) {
    Bar& bar = bars[static_cast<std::size_t>(kind)];
    auto* widget = new QScrollBar(kind == SB_HORZ ? Qt::Horizontal : Qt::Vertical, outer);
    widget->setTracking(false);
    widget->setRange(bar.min, bar.max);
    widget->setPageStep(1);
    widget->setValue(bar.pos);
    widget->setFocusPolicy(Qt::NoFocus);
    QObject::connect(widget, &QAbstractSlider::actionTriggered, widget,
                     [this, kind](int action) { ScrollAction(kind, action); });
    grid->addWidget(widget, kind == SB_HORZ ? 1 : 0, kind == SB_HORZ ? 0 : 1);
    bar.widget = widget;
  }
  ApplyScrollBarStyle();
  store = std::make_unique<BackingStore>();
  client = canvas;
}

// Windows' bars do not move by themselves: each action is told to the window, and the thumb
// goes back to the position the window sets (while dragged, it follows the mouse).
void TWindow::Impl::ScrollAction(int kind, int action) {
  QScrollBar* widget = bars[static_cast<std::size_t>(kind)].widget;
  const unsigned message = kind == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
  const unsigned pos = static_cast<unsigned>(widget->sliderPosition()) & 0xFFFF;
  if (action == QAbstractSlider::SliderMove && widget->isSliderDown()) {
    self.SendMessage(message, SB_THUMBTRACK | pos << 16);
    return;
  }
  const unsigned code =
      action == QAbstractSlider::SliderMove ? SB_THUMBPOSITION : ScrollCodeOf(action);
  const QPointer<EventBridge> alive(bridge.get());
  self.SendMessage(message, code | pos << 16);
  // The window may be gone after its handler.
  if (alive) widget->setSliderPosition(bars[static_cast<std::size_t>(kind)].pos);
}

void TWindow::Impl::ApplyScrollBarStyle() {
  if (bars[SB_HORZ].widget) bars[SB_HORZ].widget->setVisible((self.Attr.Style & WS_HSCROLL) != 0);
  if (bars[SB_VERT].widget) bars[SB_VERT].widget->setVisible((self.Attr.Style & WS_VSCROLL) != 0);
}

}  // namespace platform

// Input kept back while the program looks for waiting keys, and handed over in order.
//
// Keys and mouse input come from the window system addressed to the platform windows
// (QWindow); kept there, they are later sent to the same window, which passes them on to the
// widget with the focus or under the mouse at that time, as the desktop's own delivery does.
// Text from the input method is addressed to the focused widget and is kept with its target.
// A shortcut key is still acted on when Qt reads it, ahead of any input kept before it.
#include "platform/ui/InputHold_p.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodEvent>

namespace platform {
namespace {

QEvent::Type HandOverType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

// Input from the window system, kept in one line so that clicks and keys keep their order.
// A window's closing is kept too: it comes from a click on the frame, and a close handler
// may ask a question, which must not run while nothing is handed to the windows.
bool IsInput(const QObject* target, const QEvent* event) {
  switch (event->type()) {
    case QEvent::InputMethod:
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Close:
      return target->isWindowType();
    default:
      return false;
  }
}

bool IsPainting(const QObject* target, const QEvent* event) {
  return event->type() == QEvent::UpdateRequest ||
         (event->type() == QEvent::Expose && target->isWindowType());
}

bool IsKey(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return true;
    case QEvent::InputMethod:
      // Only text for the window is a key; a composition still being edited is not.
      return !static_cast<const QInputMethodEvent&>(event).commitString().isEmpty();
    default:
      return false;
  }
}

}  // namespace

InputHold& InputHold::Instance() {
  // Lives as long as the application (its child), like the event filter it installs.
  static InputHold* hold = new InputHold;
  return *hold;
}

InputHold::InputHold() : QObject(QCoreApplication::instance()) {
  QCoreApplication::instance()->installEventFilter(this);
  // A loop that starts to wait while we look (a handler run meanwhile opened a dialog)
  // needs the input: the look ends there and the kept input goes to that loop.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          [this] {
            if (!looking_) return;
            looking_ = false;
            RepostPainting();
            PostHandOver();
          });
}

bool InputHold::KeyWaiting() {
  if (HasKey()) return true;
  if (looking_) return false;
  looking_ = true;
  QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers |
                                  QEventLoop::X11ExcludeTimers);
  looking_ = false;
  RepostPainting();
  PostHandOver();
  return HasKey();
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
  if (event == handingOver_) return false;
  if (!looking_ && input_.empty()) return false;
  if (IsInput(watched, event)) {
    Keep(input_, watched, event);
    if (!looking_) PostHandOver();
    return true;
  }
  if (looking_ && IsPainting(watched, event)) {
    Keep(painting_, watched, event);
    return true;
  }
  return false;
}

bool InputHold::event(QEvent* event) {
  if (event->type() != HandOverType()) return QObject::event(event);
  HandOver();
  return true;
}

bool InputHold::HasKey() const {
  for (const Held& held : input_) {
    if (held.target && IsKey(*held.event)) return true;
  }
  return false;
}

void InputHold::Keep(std::deque<Held>& into, QObject* target, QEvent* event) {
  into.push_back(Held{target, std::unique_ptr<QEvent>(event->clone())});
  // The window system learns that its input was taken; a window's closing is decided later.
  event->setAccepted(event->type() != QEvent::Close);
}

void InputHold::PostHandOver() {
  if (handOverPosted_ || input_.empty()) return;
  handOverPosted_ = true;
  QCoreApplication::postEvent(this, new QEvent(HandOverType()));
}

void InputHold::HandOver() {
  handOverPosted_ = false;
  // A handler may pump events, look again or open a dialog: each round takes the oldest
  // input left, so a nested hand-over continues the same order.
  while (!looking_ && !input_.empty()) {
    const Held held = std::move(input_.front());
    input_.pop_front();
    if (!held.target) continue;  // its window is gone, and its input with it
    const QEvent* const outer = handingOver_;
    handingOver_ = held.event.get();
    QCoreApplication::sendEvent(held.target, held.event.get());
    handingOver_ = outer;
  }
}

void InputHold::RepostPainting() {
  while (!painting_.empty()) {
    Held held = std::move(painting_.front());
    painting_.pop_front();
    if (held.target) QCoreApplication::postEvent(held.target, held.event.release());
  }
}

}  // namespace platform

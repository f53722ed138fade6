// The message loop on Qt's event loop: idle work before the loop would wait, window timers
// by the program's clock.
#include "platform/ui/MessageLoop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/QuitRequest.h"
#include "platform/ui/InputHold_p.h"
#include "platform/ui/KeyTranslator_p.h"
#include "platform/ui/TimerQueue_p.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {

void PumpMessages() {
  if (!EnsureWindowApplication()) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  TimerQueue::Instance().RunDue();
}

bool KeyMessageWaiting() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return false;
  return InputHold::Instance().KeyWaiting();
}

int RunMessageLoop() {
  if (!EnsureWindowApplication()) return -1;
  // A quit posted while no loop ran (during a wait that pumped messages, say) ends this one.
  int posted = 0;
  if (TakeQuitRequest(posted)) return posted;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  long idleCount = 0;
  unsigned lastInput = KeyTranslator::InputSerial();
  const QMetaObject::Connection idle =
      QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] {
        if (KeyTranslator::InputSerial() != lastInput) {
          lastInput = KeyTranslator::InputSerial();
          idleCount = 0;
        }
        // More idle work keeps the loop from waiting, until there is none.
        if (RunIdleActions(idleCount++)) dispatcher->wakeUp();
      });
  const int code = QApplication::exec();
  QObject::disconnect(idle);
  static_cast<void>(TakeQuitRequest(posted));
  return code;
}

void QuitMessageLoop(int exitCode) {
  PostQuitRequest(exitCode);
  QCoreApplication::exit(exitCode);
}

bool RunIdleActions(long idleCount) {
  std::vector<QPointer<QWidget>> tops;
  for (QWidget* widget : QApplication::topLevelWidgets()) tops.emplace_back(widget);
  bool more = false;
  for (const QPointer<QWidget>& widget : tops) {
    // An earlier window's idle work may have removed this one.
    TWindow* window = widget ? WindowOfWidget(widget) : nullptr;
    if (window != nullptr && window->IsWindow()) more = window->IdleAction(idleCount) || more;
  }
  return more;
}

}  // namespace platform

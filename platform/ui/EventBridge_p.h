// Internal to platform/ui (includes Qt): turns the Qt events of a window's widgets into the
// window's messages, and gives Qt back the events that no entry of the table takes.
#pragma once

#include <QObject>
#include <vector>

#include "platform/ui/TMessage.h"
#include "platform/ui/TWindow.h"

class QInputMethodEvent;
class QKeyEvent;

namespace platform {

class EventBridge final : public QObject {
 public:
  explicit EventBridge(TWindow& window);

  bool eventFilter(QObject* watched, QEvent* event) override;

  /// Dispatches messages made from one platform event; true when the event was taken
  /// (a handler ran without asking for the platform's handling).
  bool Deliver(QObject* target, QEvent* event, const std::vector<TMessage>& messages);

 private:
  bool OnKeyPress(QObject* watched, QKeyEvent* event);
  bool OnInputMethod(QObject* watched, QInputMethodEvent* event);
  bool OnMouse(QObject* watched, QEvent* event);
  bool OnFocus(QObject* watched, QEvent* event);
  bool OnClose(QObject* watched, QEvent* event);
  bool OnStateChange(QEvent* event);
  bool PreProcess(const TMessage& keyDown);

  TWindow& window_;
};

}  // namespace platform

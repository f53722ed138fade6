#include "platform/ui/PostedMessage.h"

#include <QTimer>

#include "platform/ui/WindowImpl_p.h"

namespace platform {

void PostMessage(TWindow& window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  QWidget* widget = ImplOf(window).widget;
  if (widget == nullptr) return;
  // The widget is the call's context: when it goes, the call goes with it, and the window
  // object lives as long as its widget.
  QTimer::singleShot(0, widget, [&window, message, wParam, lParam] {
    window.SendMessage(message, wParam, lParam);
  });
}

}  // namespace platform

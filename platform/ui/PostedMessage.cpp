#include "platform/ui/PostedMessage.h"

#include <QPointer>
#include <QTimer>

#include "platform/ui/WindowImpl_p.h"

namespace platform {

void PostMessage(TWindow& window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  QWidget* widget = ImplOf(window).widget;
  if (widget == nullptr) return;
  // The message goes only to the window still bound to the widget: the window object may
  // have been deleted, or have let its widget go, meanwhile.
  QTimer::singleShot(
      0, widget, [bound = QPointer<QWidget>(widget), target = &window, message, wParam, lParam] {
        if (bound == nullptr || WindowOfWidget(bound) != target) return;
        target->SendMessage(message, wParam, lParam);
      });
}

}  // namespace platform

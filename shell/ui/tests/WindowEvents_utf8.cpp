#include "shell/ui/tests/WindowEvents.h"

#include "platform/ui/tests/UiTestSupport.h"

namespace apptest {

void SendActivation(const platform::TWindow& window, bool active) {
  platform::test::SendWindowEvent(window,
                                  active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
}

}  // namespace apptest

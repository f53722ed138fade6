/*
 * Builds a press and a release as Qt mouse events and hands them synchronously to a window's
 * client widget, so its handlers have run when the call returns.
 */
#include "base/ui/BaseWindow.h"
#include "docfile/ui/tests/ClientClick.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace docfile_ui_test {

void ClickInClient(BaseWindow& window, int x, int y, bool rightButton) {
  int ax = 0, ay = 0, width = 0, height = 0;
  window.GetClientArea(ax, ay, width, height);
  QWidget* client = platform::test::ClientWidget(window);
  const QPointF at(ax + x, ay + y);
  const Qt::MouseButton button = rightButton ? Qt::RightButton : Qt::LeftButton;
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The held-buttons argument differs: the button counts as down during its press and no longer
    // during its release.
    QMouseEvent event(type, at, client->mapToGlobal(at), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(client, &event);
  }
}

}  // namespace docfile_ui_test

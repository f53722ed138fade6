// Mouse clicks sent to a window as the desktop delivers them, for the tests of the system's
// windows (which never include Qt themselves).
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <utility>

#include "platform/ui/tests/UiTestSupport.h"

namespace platform::test {

/// A click of the left button at a point of the window's client area.
inline void ClickAt(const TWindow& window, int x, int y) {
  QWidget* client = ClientWidget(window);
  const QPoint at(x, y);
  for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                      std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
    QMouseEvent event(type, QPointF(at), QPointF(client->mapToGlobal(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(client, &event);
  }
}

}  // namespace platform::test

// A mouse event at a pixel of a page view's area, sent to its client widget the way the
// desktop delivers it; the fixtures of the page view and of the document view's modes share it.
#pragma once

#include "editor/ui/PrintWindow.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace editor_test {

inline void SendAreaMouse(PrintWindow& view, QEvent::Type type, int x, int y,
                          Qt::MouseButton button, Qt::MouseButtons buttons,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  int ax, ay, w, h;
  view.GetClientArea(ax, ay, w, h);
  QWidget* client = platform::test::ClientWidget(view);
  const QPoint at(ax + x, ay + y);
  QMouseEvent event(type, QPointF(at), QPointF(client->mapToGlobal(at)), button, buttons,
                    modifiers);
  QCoreApplication::sendEvent(client, &event);
}

}  // namespace editor_test

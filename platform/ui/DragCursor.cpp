// Drag cursors as bitmap cursors: black outlines on white, a transparent rest, the hot spot
// at the arrow's tip.
#include "platform/ui/DragCursor.h"

#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QWidget>

#include "platform/ui/TWindow.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

// The widget property that remembers which drag cursor is shown.
constexpr const char* kDragCursorProperty = "zvDragCursor";

QPixmap DrawDragCursor(bool copy) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  const QPolygon arrow({{0, 0}, {0, 15}, {4, 11}, {7, 17}, {9, 16}, {6, 10}, {11, 10}});
  painter.drawPolygon(arrow);
  painter.drawRect(10, 18, 12, 9);  // the page carried along
  if (copy) {
    painter.drawRect(22, 16, 8, 8);
    painter.drawLine(24, 20, 28, 20);
    painter.drawLine(26, 18, 26, 22);
  }
  return pixmap;
}

}  // namespace

void SetDragCursor(TWindow& window, int resourceId) {
  if (!window.IsWindow()) return;
  QWidget* client = ImplOf(window).client;
  if (client == nullptr) return;
  if (resourceId == kMoveDragCursor || resourceId == kCopyDragCursor) {
    client->setCursor(QCursor(DrawDragCursor(resourceId == kCopyDragCursor), 0, 0));
    client->setProperty(kDragCursorProperty, resourceId);
  } else {
    client->setCursor(QCursor(Qt::ArrowCursor));
    client->setProperty(kDragCursorProperty, 0);
  }
}

int GetDragCursor(const TWindow& window) {
  if (!window.IsWindow()) return 0;
  const QWidget* client = ImplOf(window).client;
  if (client == nullptr || client->cursor().shape() != Qt::BitmapCursor) return 0;
  return client->property(kDragCursorProperty).toInt();
}

}  // namespace platform

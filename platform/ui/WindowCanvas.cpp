// The canvas of a drawn window: validates the store, then copies it to the screen.
#include "platform/ui/WindowCanvas_p.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPaintEvent>
#include <QPainter>
#include <QRectF>
#include <QResizeEvent>

#include "platform/ui/BackingStoreImpl_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {

WindowCanvas::WindowCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_InputMethodEnabled);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

void WindowCanvas::SetCursorRect(const QRect& rect) {
  if (rect == cursorRect_) return;
  cursorRect_ = rect;
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

QVariant WindowCanvas::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return cursorRect_.isValid() ? cursorRect_ : QRect(0, 0, 1, fontMetrics().height());
    default:
      return QWidget::inputMethodQuery(query);
  }
}

void WindowCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (owner_ == nullptr || owner_->store == nullptr) {
    painter.fillRect(event->rect(), Qt::white);
    return;
  }
  owner_->Validate();
  const QImage& image = ImplOf(*owner_->store).image;
  const QRect area = event->rect();
  painter.fillRect(area, Qt::white);
  // The store holds the screen's pixels: its part under the area goes over one to one.
  const double ratio = image.devicePixelRatio();
  painter.drawImage(
      QRectF(area), image,
      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void WindowCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (owner_ != nullptr) owner_->ClientResized(event->size().width(), event->size().height());
}

bool WindowCanvas::focusNextPrevChild(bool) { return false; }

}  // namespace platform

// The canvas of a drawn window: validates the store, then copies it to the screen.
#include "platform/ui/WindowCanvas_p.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPaintEvent>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QResizeEvent>
#include <QSizeF>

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
  static_cast<void>(owner_->Validate());
  const QImage& image = ImplOf(*owner_->store).image;
  // The store holds the screen's pixels: its part under each rectangle to be painted goes
  // over one to one. Only what it does not cover (a canvas grown ahead of its store) is
  // filled.
  const double ratio = image.devicePixelRatio();
  const QRect covered(QPoint(0, 0), (QSizeF(image.size()) / ratio).toSize());
  for (const QRect& area : event->region()) {
    const QRect drawn = area.intersected(covered);
    if (!drawn.isEmpty()) {
      painter.drawImage(QRectF(drawn), image,
                        QRectF(drawn.x() * ratio, drawn.y() * ratio, drawn.width() * ratio,
                               drawn.height() * ratio));
    }
    for (const QRect& bare : QRegion(area).subtracted(covered)) painter.fillRect(bare, Qt::white);
  }
}

void WindowCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (owner_ != nullptr) owner_->ClientResized(event->size().width(), event->size().height());
}

bool WindowCanvas::focusNextPrevChild(bool) { return false; }

}  // namespace platform

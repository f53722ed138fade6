// The up-down control: two auto-repeating arrow buttons stacked.
#include "platform/ui/UpDownWidget_p.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {
namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  button->setFixedWidth(16);
  return button;
}

}  // namespace

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  QToolButton* up = ArrowButton(Qt::UpArrow, this);
  QToolButton* down = ArrowButton(Qt::DownArrow, this);
  column->addWidget(up);
  column->addWidget(down);
  connect(up, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void UpDownWidget::SetBuddy(QWidget* buddy) {
  if (buddy_) buddy_->removeEventFilter(this);
  buddy_ = buddy;
  if (buddy_) buddy_->installEventFilter(this);
}

void UpDownWidget::Step(int direction) {
  if (onStep_ && isEnabled()) onStep_(direction);
}

bool UpDownWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddy_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return false;
}

}  // namespace platform

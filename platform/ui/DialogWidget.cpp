// The Qt dialog of a TDialog.
#include "platform/ui/DialogWidget_p.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/ui/TDialog.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {

DialogWidget::DialogWidget(TDialog& owner, QWidget* parent) : QDialog(parent), owner_(&owner) {}

void DialogWidget::accept() { Command(IDOK); }

void DialogWidget::reject() { Command(IDCANCEL); }

void DialogWidget::Command(int id) {
  // A dialog whose window was destroyed has let go of this widget (it goes later).
  if (WindowOfWidget(this) == owner_) ImplOf(*owner_).ChildNotify(id, BN_CLICKED);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && event->modifiers() == Qt::NoModifier) {
    // Without a default button, Enter is the OK command, as on Windows.
    for (const QPushButton* button : findChildren<QPushButton*>()) {
      if ((button->isDefault() || button->hasFocus()) && button->isVisible() &&
          button->isEnabled()) {
        QDialog::keyPressEvent(event);
        return;
      }
    }
    Command(IDOK);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace platform

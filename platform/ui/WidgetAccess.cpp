// Texts and check states of the Qt widgets behind the controls.
#include "platform/ui/WidgetAccess_p.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QVariant>

#include "platform/Big5.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/WindowMessages.h"

namespace platform {
namespace {

constexpr char kRawText[] = "zavonText";

// A static shows '&' as the mark of the next character's mnemonic; without a buddy Qt
// would show it, so it is taken out ("&&" stays one '&').
QString LabelText(const QString& text, bool hasBuddy) {
  if (hasBuddy) return text;
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// The text as the desktop holds it, before its conversion to Big5.
QString WidgetQText(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    const QVariant raw = label->property(kRawText);
    return raw.isValid() ? raw.toString() : label->text();
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
  if (widget != nullptr && (widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget))) {
    return widget->windowTitle();
  }
  return {};
}

}  // namespace

void SetWidgetText(QWidget* widget, std::string_view big5) {
  const QString text = ToQString(big5);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setProperty(kRawText, text);
    label->setText(LabelText(text, label->buddy() != nullptr));
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (combo->isEditable()) {
      combo->setEditText(text);
    } else {
      combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    }
  } else if (widget != nullptr && (widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget))) {
    widget->setWindowTitle(text);  // a caption: a top-level window's or an MDI child's
  }
}

std::string WidgetText(const QWidget* widget) { return FromQString(WidgetQText(widget)); }

bool WidgetTextConverts(const QWidget* widget) {
  std::string big5;
  return Utf8ToBig5Exactly(WidgetQText(widget).toStdString(), big5);
}

void SetWidgetCheck(QWidget* widget, int state) {
  if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    if (state == BF_INDETERMINATE) check->setTristate(true);
    check->setCheckState(state == BF_CHECKED         ? Qt::Checked
                         : state == BF_INDETERMINATE ? Qt::PartiallyChecked
                                                     : Qt::Unchecked);
  } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    // An exclusive group refuses to uncheck its checked button; Windows does not.
    const bool exclusive = radio->autoExclusive();
    if (state != BF_CHECKED) radio->setAutoExclusive(false);
    radio->setChecked(state == BF_CHECKED);
    radio->setAutoExclusive(exclusive);
  }
}

int WidgetCheck(const QWidget* widget) {
  if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
    switch (check->checkState()) {
      case Qt::Checked:
        return BF_CHECKED;
      case Qt::PartiallyChecked:
        return BF_INDETERMINATE;
      default:
        return BF_UNCHECKED;
    }
  }
  if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
    return radio->isChecked() ? BF_CHECKED : BF_UNCHECKED;
  }
  return BF_UNCHECKED;
}

}  // namespace platform

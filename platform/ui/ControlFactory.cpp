// The Qt widgets of the control kinds.
#include "platform/ui/ControlFactory_p.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "platform/ui/OwnerDrawDelegate_p.h"
#include "platform/ui/UpDownWidget_p.h"
#include "platform/ui/WidgetAccess_p.h"
#include "platform/ui/WindowCanvas_p.h"

namespace platform {
namespace {

// Turns a control's kind and option bits into a Qt widget under the given parent.
// MakeControlWidget is the way in: it lets MakeWidget choose by kind, then applies the label and
// the disabled bit to whatever comes back, the same way for each kind. Kinds with options of their
// own go through a maker that reads just the bits it knows, so a bit meant for another kind has no
// effect. Nothing is kept between calls.
QWidget* MakeStatic(const ControlResource& control, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (control.options & kOptionRight) horizontal = Qt::AlignRight;
  if (control.options & kOptionCenter) horizontal = Qt::AlignHCenter;
  label->setAlignment(horizontal | (control.lines > 1 ? Qt::AlignTop : Qt::AlignVCenter));
  label->setWordWrap(control.lines > 1);
  return label;
}

QWidget* MakeEdit(const ControlResource& control, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  if (control.options & kOptionPassword) edit->setEchoMode(QLineEdit::Password);
  edit->setReadOnly((control.options & kOptionReadOnly) != 0);
  return edit;
}

// With both selection bits set, multi-select wins because it is tested first; with neither, the
// list keeps Qt's single selection.
QWidget* MakeList(const ControlResource& control, QWidget* parent) {
  auto* list = new QListWidget(parent);
  if (control.options & kOptionMultiSelect) {
    list->setSelectionMode(QAbstractItemView::MultiSelection);
  } else if (control.options & kOptionExtendedSelect) {
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  }
  return list;
}

// The class has to be settled at construction, since a plain box can't become an owner-drawn one
// later; the editable option then works on either through the base pointer.
QWidget* MakeCombo(const ControlResource& control, QWidget* parent) {
  // An owner-drawn box shows its current item in the closed field as its owner draws it.
  QComboBox* combo = (control.options & kOptionOwnerDraw) != 0 ? new OwnerDrawComboBox(parent)
                                                               : new QComboBox(parent);
  if (control.options & kOptionEditable) {
    combo->setEditable(true);
    // Windows adds nothing the user types to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
  }
  return combo;
}

QWidget* MakeTabBar(QWidget* parent) {
  auto* tabs = new QTabBar(parent);
  // A strip too narrow for its tabs scrolls them, where Windows may break it into rows.
  tabs->setUsesScrollButtons(true);
  // Tabs keep the width of their own text instead of stretching to fill the bar.
  tabs->setExpanding(false);
  tabs->setDrawBase(true);
  return tabs;
}

// The default bit marks the button that Enter presses in a dialog.
QWidget* MakeButton(const ControlResource& control, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setDefault((control.options & kOptionDefault) != 0);
  return button;
}

QWidget* MakeWidget(const ControlResource& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::Static:
      return MakeStatic(control, parent);
    case ControlKind::Edit:
      return MakeEdit(control, parent);
    case ControlKind::Button:
      return MakeButton(control, parent);
    case ControlKind::CheckBox:
      return new QCheckBox(parent);
    case ControlKind::RadioButton:
      return new QRadioButton(parent);
    case ControlKind::GroupBox:
      return new QGroupBox(parent);
    case ControlKind::ListBox:
      return MakeList(control, parent);
    case ControlKind::ComboBox:
      return MakeCombo(control, parent);
    case ControlKind::UpDown:
      return new UpDownWidget(parent);
    case ControlKind::Tab:
      return MakeTabBar(parent);
    case ControlKind::Drawn: {
      auto* canvas = new WindowCanvas(parent);
      canvas->setFocusPolicy(Qt::NoFocus);  // a painted control, like a static: no tab stop
      return canvas;
    }
  }
  // Each enumerator returns above, so this is reached just for a value outside the enumeration;
  // the caller can then still use the result without a null test.
  return new QWidget(parent);
}

}  // namespace

QWidget* MakeControlWidget(const ControlResource& control, QWidget* parent) {
  QWidget* widget = MakeWidget(control, parent);
  if (!control.label.empty()) SetWidgetText(widget, control.label);
  // Set for both cases, after the kind's own maker has run, so no maker needs to look at the
  // disabled bit.
  widget->setEnabled((control.options & kOptionDisabled) == 0);
  return widget;
}

}  // namespace platform

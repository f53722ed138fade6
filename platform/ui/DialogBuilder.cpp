// Dialog layout from the resource's rows and columns.
#include "platform/ui/DialogBuilder_p.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/draw/FontAlias.h"
#include "platform/ui/ControlFactory_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/UpDownWidget_p.h"
#include "platform/ui/WidgetAccess_p.h"

namespace platform {
namespace {

// Lays the controls of a dialog resource out as widgets in a Qt dialog. The constructor sets the
// font first and measures it, since dialog units and text lines become pixels through it. Build
// then walks the controls once, in order, and puts each in the button row, in a grid or in the
// cell of the control before it. That order matters: a control finds its group box, and an up-down
// its neighbour, by index among the widgets already made. Build is for one call per builder, as it
// adds to widgets_ and gives the dialog its layout.
constexpr int kButtonWidth = 50;  // dialog units: Windows' standard push button
constexpr int kListLines = 6;     // a list box without its lines given
constexpr int kDrawnLines = 1;

// An empty face keeps the family of the base font, but the point size is replaced either way.
QFont DialogFont(const DialogResource& resource, const QFont& base) {
  QFont font = base;
  if (!resource.fontFace.empty()) {
    font.setFamilies({QString::fromStdString(FontFamilyOf(resource.fontFace))});
  }
  font.setPointSize(resource.fontPoints);
  return font;
}

}  // namespace

// The resource is held by reference, so it must outlive the builder. The metrics are taken from
// the dialog's font after it is set, not before.
DialogBuilder::DialogBuilder(const DialogResource& resource, QDialog* dialog)
    : resource_(resource), dialog_(dialog) {
  dialog_->setFont(DialogFont(resource_, dialog_->font()));
  dialog_->setWindowTitle(ToQString(resource_.caption));
  metrics_ = MetricsOf(dialog_->font());
}

DialogBuilder::Metrics DialogBuilder::MetricsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  // Windows takes the average width of the letters of the alphabet.
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Adding 26, half of the 52 letters, rounds to the nearest pixel: an advance of 390 gives 416 /
  // 52 = 8. The lower bound of 1 keeps widths from collapsing to zero.
  return {std::max(1, (metrics.horizontalAdvance(letters) + 26) / 52), metrics.lineSpacing()};
}

std::vector<QWidget*> DialogBuilder::Build() {
  auto* column = new QVBoxLayout(dialog_);
  column->setSizeConstraint(QLayout::SetFixedSize);  // dialogs keep their size, as on Windows
  body_ = new QGridLayout;
  column->addLayout(body_);
  buttons_ = new QHBoxLayout;
  // The stretch comes before the buttons and takes the spare width, which pushes them to the
  // right.
  buttons_->addStretch(1);
  column->addLayout(buttons_);
  for (std::size_t i = 0; i < resource_.controls.size(); ++i) {
    const ControlResource& control = resource_.controls[i];
    QWidget* widget = MakeControlWidget(control, ParentOf(control));
    ApplySize(control, widget);
    widgets_.push_back(widget);
    if (control.kind == ControlKind::UpDown) {
      Attach(i, widget);
    } else {
      Place(i, widget);
    }
  }
  SetBuddies();
  return widgets_;
}

QWidget* DialogBuilder::ParentOf(const ControlResource& control) const {
  if (control.group < 0) return dialog_;
  // The group box stands before its members in the resource, so its widget is already in widgets_.
  return widgets_[static_cast<std::size_t>(control.group)];
}

void DialogBuilder::ApplySize(const ControlResource& control, QWidget* widget) const {
  // With an average width of 7 pixels, 160 units give (160 * 7 + 2) / 4 = 280 pixels.
  if (control.width > 0) widget->setMinimumWidth(metrics_.Horizontal(control.width));
  int lines = control.lines;
  if (lines == 0 && control.kind == ControlKind::ListBox) lines = kListLines;
  if (lines == 0 && control.kind == ControlKind::Drawn) lines = kDrawnLines;
  if (lines == 0) return;
  const int frame = control.kind == ControlKind::ListBox
                        ? 2 * widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2
                        : 0;
  // A list box adds its frame so that whole lines fit: 6 lines of 15 pixels with a frame width of
  // 1 give 90 + 4 = 94.
  widget->setMinimumHeight(lines * metrics_.lineHeight + frame);
}

void DialogBuilder::Place(std::size_t index, QWidget* widget) {
  const ControlResource& control = resource_.controls[index];
  if (control.inButtonRow) {
    widget->setMinimumWidth(metrics_.Horizontal(kButtonWidth));
    buttons_->addWidget(widget);
    return;
  }
  // The box gets its inner grid before any member is placed, as members look it up by the box's
  // index. The box itself still goes into the grid of its own container.
  if (control.kind == ControlKind::GroupBox) groupGrids_[index] = new QGridLayout(widget);
  QGridLayout* grid =
      control.group < 0 ? body_ : groupGrids_[static_cast<std::size_t>(control.group)];
  QWidget* cell = widget;
  const bool upDownFollows = index + 1 < resource_.controls.size() &&
                             resource_.controls[index + 1].kind == ControlKind::UpDown;
  if (upDownFollows) {
    // The control and its up-down share one cell, the arrows against its right side.
    cell = new QWidget(widget->parentWidget());
    auto* pair = new QHBoxLayout(cell);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(0);
    widget->setParent(cell);
    pair->addWidget(widget);
    cells_[index] = pair;
  }
  grid->addWidget(cell, control.row, control.column, 1, control.span);
}

// Joins the pair that Place left under the index before, so that control must have been placed
// first. Being added second puts the arrows on the right.
void DialogBuilder::Attach(std::size_t index, QWidget* upDown) {
  QHBoxLayout* pair = cells_[index - 1];
  upDown->setParent(pair->parentWidget());
  pair->addWidget(upDown);
  static_cast<UpDownWidget*>(upDown)->SetBuddy(widgets_[index - 1]);
}

// A static's '&' gives the focus to the control after it, as on Windows.
void DialogBuilder::SetBuddies() {
  for (std::size_t i = 0; i + 1 < widgets_.size(); ++i) {
    const ControlResource& control = resource_.controls[i];
    if (control.kind != ControlKind::Static || control.label.find('&') == std::string::npos)
      continue;
    auto* label = qobject_cast<QLabel*>(widgets_[i]);
    if (label == nullptr) continue;
    label->setBuddy(widgets_[i + 1]);
    // The factory set this text before the label had a buddy, and QLabel treats '&' as a mnemonic
    // only with one, so the text is set again.
    SetWidgetText(label, control.label);
  }
}

}  // namespace platform

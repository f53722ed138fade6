// The status bar on QStatusBar: a stretching message label and sunken fixed-width fields.
#include "platform/ui/TStatusBar.h"

#include <QFontMetrics>
#include <QMainWindow>

#include "platform/ui/QtText_p.h"
#include "platform/ui/StatusBarImpl_p.h"

namespace platform {
namespace {

constexpr int kFontPoints = 10;

QLabel* MakeLabel(QStatusBar& bar, const std::string& big5) {
  auto* label = new QLabel(ToQString(big5), &bar);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

TStatusBar::TStatusBar() : impl_(std::make_unique<Impl>()) {}

TStatusBar::~TStatusBar() = default;

int TStatusBar::InsertTextGadget(int widthInChars) {
  impl_->fields.push_back(Impl::Field{widthInChars > 0 ? widthInChars : 1, {}, {}});
  return static_cast<int>(impl_->fields.size()) - 1;
}

int TStatusBar::GetGadgetCount() const { return static_cast<int>(impl_->fields.size()); }

void TStatusBar::SetGadgetText(int index, const char* big5Text) {
  if (index < 0 || index >= GetGadgetCount()) return;
  Impl::Field& field = impl_->fields[static_cast<std::size_t>(index)];
  field.text = big5Text != nullptr ? big5Text : "";
  if (field.label) field.label->setText(ToQString(field.text));
}

std::string TStatusBar::GetGadgetText(int index) const {
  if (index < 0 || index >= GetGadgetCount()) return {};
  return impl_->fields[static_cast<std::size_t>(index)].text;
}

void TStatusBar::SetText(const char* big5Text) {
  impl_->message = big5Text != nullptr ? big5Text : "";
  if (impl_->messageLabel) impl_->messageLabel->setText(ToQString(impl_->message));
}

std::string TStatusBar::GetText() const { return impl_->message; }

void TStatusBar::Impl::Build(QMainWindow& frame) {
  auto* bar = new QStatusBar(&frame);
  QFont font = bar->font();
  font.setPointSize(kFontPoints);
  bar->setFont(font);
  bar->setSizeGripEnabled(false);
  messageLabel = MakeLabel(*bar, message);
  bar->addWidget(messageLabel, 1);
  const QFontMetrics metrics(font);
  for (Field& field : fields) {
    field.label = MakeLabel(*bar, field.text);
    field.label->setFrameShape(QFrame::Panel);
    field.label->setFrameShadow(QFrame::Sunken);
    field.label->setFixedWidth(metrics.averageCharWidth() * field.widthInChars +
                               2 * field.label->frameWidth() + 4);
    bar->addPermanentWidget(field.label);
  }
  frame.setStatusBar(bar);  // replaces (and deletes) a bar made before
}

}  // namespace platform

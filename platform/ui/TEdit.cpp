// The edit control on QLineEdit, with a limit in Big5 bytes.
#include "platform/ui/TEdit.h"

#include <QLineEdit>
#include <string>

#include "platform/ui/Big5LimitValidator_p.h"
#include "platform/ui/EventBridge_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

QLineEdit* LineEdit(const TWindow::Impl& impl) { return qobject_cast<QLineEdit*>(impl.client); }

}  // namespace

TEdit::TEdit(TWindow* parent, int resourceId, unsigned textLimit)
    : TControl(parent, resourceId), textLimit_(textLimit) {}

TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
             unsigned textLimit)
    : TControl(parent, id, text, x, y, w, h), textLimit_(textLimit) {}

void TEdit::SetupWindow() {
  TControl::SetupWindow();
  if (textLimit_ > 0) LimitText(textLimit_ - 1);
}

void TEdit::LimitText(unsigned bytes) {
  QLineEdit* edit = LineEdit(ImplOf(*this));
  if (edit == nullptr) return;
  const QValidator* old = edit->validator();
  edit->setValidator(bytes > 0 ? new Big5LimitValidator(bytes, edit) : nullptr);
  delete old;
}

void TEdit::SetSelection(int start, int end) {
  QLineEdit* edit = LineEdit(ImplOf(*this));
  if (edit == nullptr) return;
  if (start < 0) {
    edit->deselect();
    return;
  }
  const std::string text = FromQString(edit->text());
  const int last = static_cast<int>(text.size());
  const int from = QStringIndexOfByte(text, std::min(start, last));
  const int to = QStringIndexOfByte(text, end < 0 ? last : std::min(end, last));
  edit->setSelection(from, to - from);
}

void TEdit::GetSelection(int& start, int& end) const {
  start = end = 0;
  const QLineEdit* edit = LineEdit(ImplOf(*this));
  if (edit == nullptr) return;
  const std::string text = FromQString(edit->text());
  if (!edit->hasSelectedText()) {
    start = end = ByteOffsetOfQStringIndex(text, edit->cursorPosition());
    return;
  }
  start = ByteOffsetOfQStringIndex(text, edit->selectionStart());
  end = ByteOffsetOfQStringIndex(text, edit->selectionEnd());
}

bool TEdit::CanBind(ControlKind kind) const { return kind == ControlKind::Edit; }

ControlKind TEdit::KindMade() const { return ControlKind::Edit; }

unsigned TEdit::OptionsMade() const {
  unsigned options = 0;
  if (Attr.Style & ES_PASSWORD) options |= kOptionPassword;
  if (Attr.Style & ES_READONLY) options |= kOptionReadOnly;
  return options;
}

void TEdit::ConnectWidget() {
  QLineEdit* edit = LineEdit(ImplOf(*this));
  if (edit == nullptr) return;
  QObject::connect(edit, &QLineEdit::textChanged, ImplOf(*this).bridge.get(),
                   [this] { ImplOf(*this).NotifyParent(EN_CHANGE); });
}

}  // namespace platform

// The edit boxes of a dialog whose text has no Big5 form.
#include "platform/ui/EntryText_p.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "platform/Big5.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

// The line where the user types into the entry's widget; null for any other control.
const QLineEdit* EntryLine(const QWidget* widget) {
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return line;
  const auto* combo = qobject_cast<const QComboBox*>(widget);
  return combo != nullptr && combo->isEditable() ? combo->lineEdit() : nullptr;
}

// The dialog's own control window of a widget in its focus chain (a combo box's line is a
// widget of the combo box's window); null for the dialog's frame and widgets of no window.
TWindow* ControlOf(const TDialog& dialog, QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    TWindow* window = WindowOfWidget(widget);
    if (window == &dialog) return nullptr;
    if (window != nullptr) return window;
  }
  return nullptr;
}

bool Unconvertible(const TDialog& dialog, const TWindow& control) {
  const QWidget* client = ImplOf(control).client;
  if (EntryLine(client) == nullptr || !client->isEnabled()) return false;
  if (!client->isVisibleTo(ImplOf(dialog).widget)) return false;
  return !control.WindowTextConverts();
}

}  // namespace

TWindow* FirstUnconvertibleEntry(const TDialog& dialog, const std::vector<int>* only) {
  if (!dialog.IsWindow()) return nullptr;
  QWidget* frame = ImplOf(dialog).widget;
  for (QWidget* widget = frame->nextInFocusChain(); widget != nullptr && widget != frame;
       widget = widget->nextInFocusChain()) {
    TWindow* control = ControlOf(dialog, widget);
    if (control == nullptr) continue;
    if (only != nullptr && std::find(only->begin(), only->end(), control->GetId()) == only->end())
      continue;
    if (Unconvertible(dialog, *control)) return control;
  }
  return nullptr;
}

std::string ShownEntryText(const TWindow& entry) {
  const QLineEdit* line = EntryLine(ImplOf(entry).client);
  if (line == nullptr) return entry.GetWindowText();
  const bool password = line->echoMode() != QLineEdit::Normal;
  std::string shown;
  for (const char32_t c : line->text().toUcs4()) {
    std::string big5;
    if (!Utf32ToBig5Exactly(std::u32string_view(&c, 1), big5)) {
      shown += '?';
    } else {
      shown += password ? std::string("*") : big5;
    }
  }
  return shown;
}

}  // namespace platform

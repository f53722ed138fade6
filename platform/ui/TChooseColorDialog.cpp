// The colour chooser on QColorDialog.
#include "platform/ui/TChooseColorDialog.h"

#include <QColor>
#include <QColorDialog>
#include <QCoreApplication>
#include <utility>

#include "platform/MessageBox.h"
#include "platform/StateReset.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

TChooseColorDialog::ExecuteHook& Hook() {
  static TChooseColorDialog::ExecuteHook hook;
  return hook;
}

[[maybe_unused]] const bool kTChooseColorDialogResetRegistered =
    RegisterStateReset("colour dialog execute hook", [] { Hook() = nullptr; });

QColor ToQColor(Colour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                static_cast<int>(colour >> 16 & 0xFF));
}

Colour FromQColor(const QColor& colour) {
  return Rgb(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue()));
}

}  // namespace

TChooseColorDialog::TChooseColorDialog(TWindow* parent, TData& data, const char* big5Title)
    : parent_(parent), data_(data), title_(big5Title != nullptr ? big5Title : "") {}

TChooseColorDialog::ExecuteHook TChooseColorDialog::SetExecuteHook(ExecuteHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

int TChooseColorDialog::Execute() {
  if (Hook()) return Hook()(*this);
  if (!EnsureWindowApplication()) return -1;
  // The custom colours are the desktop chooser's own, shared by all its uses: ours go in
  // before and come back out after.
  for (int i = 0; i < 16; ++i) {
    QColorDialog::setCustomColor(i, ToQColor(data_.CustColors[static_cast<std::size_t>(i)]));
  }
  QColorDialog dialog(ToQColor(data_.Color), OwnerWidget(parent_));
  if (!title_.empty()) dialog.setWindowTitle(ToQString(title_));
  dialog.setOption(QColorDialog::DontUseNativeDialog, true);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  for (int i = 0; i < 16; ++i) {
    data_.CustColors[static_cast<std::size_t>(i)] = FromQColor(QColorDialog::customColor(i));
  }
  if (!chosen) return IDCANCEL;
  data_.Color = FromQColor(dialog.selectedColor());
  return IDOK;
}

}  // namespace platform

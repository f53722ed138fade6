// Internal to platform/ui (includes Qt): the Qt dialog of a TDialog, which turns QDialog's
// accept and reject (Enter, Escape, the close box) into the commands IDOK and IDCANCEL.
#pragma once

#include <QDialog>

namespace platform {

class TDialog;

class DialogWidget final : public QDialog {
 public:
  DialogWidget(TDialog& owner, QWidget* parent);

  /// Ends the modal loop with `code`.
  void EndWith(int code) { QDialog::done(code); }

  void accept() override;
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Command(int id);

  TDialog* owner_;
};

}  // namespace platform

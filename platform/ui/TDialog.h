// A dialog made from a dialog resource: its controls are found by their ids. Run modally
// with Execute, or made modeless with Create. OK and Cancel (the buttons with ids IDOK and
// IDCANCEL, Enter, Escape, the close box) arrive as the commands IDOK and IDCANCEL, which
// run CmOk and CmCancel unless the dialog's table answers them itself.
#pragma once

#include <functional>

#include "platform/MessageBox.h"
#include "platform/ui/TWindow.h"

namespace platform {

class TDialog : public TWindow {
 public:
  TDialog(TWindow* parent, int resourceId);
  ~TDialog() override;

  /// Creates the dialog, shows it and runs its modal loop; returns the code it ended with
  /// (IDCANCEL when its window went without one) once its window is gone; -1 when it cannot
  /// be made (no resource with its id).
  int Execute();
  /// Ends a modal dialog with `code`; destroys a modeless one.
  void CloseWindow(int code = IDCANCEL);
  /// Ends the modal loop with `code`.
  void EndDialog(int code);
  bool IsModal() const { return running_; }
  int GetResourceId() const { return resourceId_; }

  /// Called for every dialog that Execute runs, inside its modal loop once it shows, so
  /// that tests drive dialogs by their control ids and end them; a dialog still running
  /// when the hook returns is cancelled. An empty hook removes it; returns the previous.
  using ExecuteHook = std::function<void(TDialog&)>;
  static ExecuteHook SetExecuteHook(ExecuteHook hook);

  /// The OK command: when CanClose agrees, the dialog ends with IDOK. Dialogs that return
  /// values read their controls here.
  virtual void CmOk();
  /// The Cancel command: the dialog ends with IDCANCEL.
  virtual void CmCancel();

 protected:
  [[nodiscard]] bool PerformCreate() override;

 private:
  void MakeMissingControls();

  int resourceId_;
  bool running_ = false;
  int endCode_ = IDCANCEL;
};

}  // namespace platform

// A dialog made from a dialog resource: its controls are found by their ids. Run modally
// with Execute, or made modeless with Create. OK and Cancel (the buttons with ids IDOK and
// IDCANCEL, Enter, Escape, the close box) arrive as the commands IDOK and IDCANCEL, which
// run CmOk and CmCancel unless the dialog's table answers them itself.
//
// The texts of the edit boxes reach the program in Big5, where a character Big5 lacks would
// be a '?': the OK command, and any other command a dialog takes its texts with, runs only
// when every edit box the user can reach holds a text with a Big5 form.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

  /// How the program tells the user why OK was refused: called with the first edit box or
  /// editable combo box (in tab order) whose text holds a character that has no Big5 form,
  /// and that text to name, in Big5 with '?' for each such character (a password box shows
  /// its other characters as '*'). The box then takes the focus; the dialog stays open.
  /// An empty hook removes it; returns the previous.
  using EntryRefusalHook = std::function<void(const TWindow& entry, const std::string& shown)>;
  static EntryRefusalHook SetEntryRefusalHook(EntryRefusalHook hook);

 protected:
  [[nodiscard]] bool PerformCreate() override;

  /// Answers `id` as a command that takes the texts typed into the dialog, as IDOK does (a
  /// save or confirm button of its own): `handler` runs only when every edit box and editable
  /// combo box that the user can reach, enabled and shown, holds a text with a Big5 form.
  /// Otherwise the first box that does not is refused through the entry refusal hook and
  /// takes the focus, and the handler does not run: nothing of the texts is used, the dialog
  /// stays open.
  void AddOkCommand(unsigned id, TResponseTable::CommandHandler handler);
  /// AddOkCommand for a button that takes the texts of some boxes only, named by their ids:
  /// only those are checked (a file manager's search takes its conditions, its backup the
  /// backup folder).
  void AddOkCommand(unsigned id, std::vector<int> entries, TResponseTable::CommandHandler handler);

 private:
  void MakeMissingControls();
  /// False, after the refusal, when an entry has no Big5 form.
  bool EntriesConvert(const std::vector<int>* only = nullptr);

  int resourceId_;
  bool running_ = false;
  int endCode_ = IDCANCEL;
};

}  // namespace platform

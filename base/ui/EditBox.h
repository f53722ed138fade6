// The edit control of the system's dialogs: entered with the keyboard it selects its whole
// text the first time and the range left behind on later visits; a click that drags keeps
// the dragged range.
#pragma once

#include "platform/ui/TEdit.h"

class EditBox : public platform::TEdit {
 public:
  /// `textLimit`: the size of the caller's buffer; the edit takes one byte less.
  EditBox(platform::TWindow* parent, int resourceId, unsigned textLimit);

 private:
  void FocusGained();
  void FocusLost();
  void ButtonDown();
  void ButtonUp();
  /// Selects the range saved when the focus left, or the whole text before the first leave.
  void RestoreSelection();

  bool focused = false;
  bool focusedBeforeClick = false;
  /// Set by a focus gain until the next press or key: the platform gives a clicked control
  /// the focus before the press arrives, so that press must not count the edit as focused.
  bool focusJustGained = false;
  int savedStart = kNoSelection;
  int savedEnd = kNoSelection;

  static constexpr int kNoSelection = -10000;
  static constexpr int kWholeText = 30000;
};

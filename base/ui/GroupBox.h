// The group box of the system's dialogs: the radio button the user checks goes into an
// integer of the dialog, which the dialog reads when OK is pressed. A button the dialog
// checks itself is not reported: the dialog puts that id into the integer itself.
#pragma once

#include "platform/ui/TGroupBox.h"

class GroupBox : public platform::TGroupBox {
 public:
  /// `selection` (may be null) receives the id of each radio button the user checks.
  GroupBox(platform::TWindow* parent, int resourceId, int* selection);

  void SelectionChanged(int controlId) override;

 private:
  int* selection;
};

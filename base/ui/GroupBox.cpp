// The group box's report of the checked radio button.
#include "base/ui/GroupBox.h"

GroupBox::GroupBox(platform::TWindow* parent, int resourceId, int* selection)
    : platform::TGroupBox(parent, resourceId), selection(selection) {}

void GroupBox::SelectionChanged(int controlId) {
  platform::TGroupBox::SelectionChanged(controlId);
  if (selection != nullptr) *selection = controlId;
}

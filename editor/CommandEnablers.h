// The rules that decide which commands of the document view are enabled, and which choice
// and toggle items show a check mark, over a snapshot of the view's state. The outside
// caller's menu-control mask is applied afterwards, by whoever passes the decision on to the
// menu item.
#pragma once

#include <optional>
#include <vector>

#include "editor/EnableSnapshot.h"

namespace command_enablers {

struct Decision {
  bool enabled = false;
  /// Set for choice and toggle items, whether or not the item is enabled.
  std::optional<bool> checked;
};

/// Every command of the view that has an enabler, ascending.
const std::vector<int>& Commands();

/// Whether the view's table holds an enabler for the command.
bool HasEnabler(int command);

/// The command's rule over the state. Under an outside caller's hand-over every command is
/// disabled except the few that stay usable there. A command without an enabler is disabled.
Decision Decide(int command, const EnableSnapshot& state);

/// The check mark of a choice or toggle item (the layout choices, bold and slant, the phrase
/// picker, the footnote and display types); none for any other command. The form view's
/// items show the same marks.
std::optional<bool> CheckMark(int command, const EnableSnapshot& state);

}  // namespace command_enablers

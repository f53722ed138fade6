// The rules that decide which commands of the form view are enabled, and which choice and
// toggle items show a check mark, over the same snapshot the document view's rules read. The
// outside caller's menu-control mask is applied afterwards, by whoever passes the decision on
// to the menu item.
#pragma once

#include <vector>

#include "editor/CommandEnablers.h"
#include "editor/EnableSnapshot.h"

namespace form_enablers {

/// Every command of the form view that has a rule, ascending.
const std::vector<int>& Commands();

/// The command's rule over the state; a command without one is disabled. View mode 0 edits;
/// any other mode greys every editing command, and print stays open in mode 3 and while the
/// print preview runs. Check marks are the document view's.
command_enablers::Decision Decide(int command, const EnableSnapshot& state);

}  // namespace form_enablers

// A tool bar's buttons used as the user uses them, for the tests of the system's windows
// (which never include Qt themselves).
#pragma once

#include <QAbstractButton>
#include <QToolBar>
#include <algorithm>
#include <vector>

#include "platform/ui/TDockableControlBar.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform::test {

/// Clicks the button of `command` on the bar; false when the bar has no such button.
inline bool ClickBarButton(const TDockableControlBar& bar, int command) {
  auto* toolBar = qobject_cast<QToolBar*>(OuterWidget(bar));
  const std::vector<int> commands = bar.GetGadgetCommands();  // in the order of the actions
  const auto found = std::find(commands.begin(), commands.end(), command);
  if (toolBar == nullptr || found == commands.end()) return false;
  QAction* action = toolBar->actions()[static_cast<int>(found - commands.begin())];
  auto* button = qobject_cast<QAbstractButton*>(toolBar->widgetForAction(action));
  if (button == nullptr) return false;
  button->click();
  return true;
}

}  // namespace platform::test

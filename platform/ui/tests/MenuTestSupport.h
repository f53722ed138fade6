// A frame's menu used as the user uses it, for the tests of the system's windows (which never
// include Qt themselves): a popup of the menu bar opened, so that its enablers run, and an
// item of it chosen.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/TFrameWindow.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform::test {

/// The Qt popup at `pos` of the frame's menu bar; null when there is none.
inline QMenu* MenuBarPopup(const TFrameWindow& frame, int pos) {
  auto* main = qobject_cast<QMainWindow*>(OuterWidget(frame));
  if (main == nullptr || pos < 0 || pos >= main->menuBar()->actions().size()) return nullptr;
  return main->menuBar()->actions()[pos]->menu();
}

/// Opens the popup at `pos` of the menu bar: its items' enablers run, as before it shows.
inline void OpenMenuBarPopup(const TFrameWindow& frame, int pos) {
  if (QMenu* popup = MenuBarPopup(frame, pos)) Q_EMIT popup->aboutToShow();
}

/// Clicks the item at `item` of the popup at `pos`; false when there is no such item or it
/// is disabled (a disabled item cannot be clicked).
inline bool ChooseMenuItem(const TFrameWindow& frame, int pos, int item) {
  QMenu* popup = MenuBarPopup(frame, pos);
  if (popup == nullptr || item < 0 || item >= popup->actions().size()) return false;
  QAction* action = popup->actions()[item];
  if (!action->isEnabled()) return false;
  action->trigger();
  return true;
}

}  // namespace platform::test

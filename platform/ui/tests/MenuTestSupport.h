// A frame's menu used as the user uses it, for the tests of the system's windows (which never
// include Qt themselves): a popup of the menu bar opened, so that its enablers run, and an
// item of it chosen.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <set>
#include <vector>

#include "platform/ui/MenuImpl_p.h"
#include "platform/ui/TFrameWindow.h"
#include "platform/ui/TMenu.h"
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

/// Runs the enablers of every popup of the frame's menu bar, the nested ones too, as each
/// runs before it shows; the frame's TMenu then tells which items are greyed.
inline void RunMenuEnablers(const TFrameWindow& frame) {
  std::vector<QMenu*> popups;
  for (int pos = 0; QMenu* popup = MenuBarPopup(frame, pos); ++pos) popups.push_back(popup);
  while (!popups.empty()) {
    QMenu* popup = popups.back();
    popups.pop_back();
    Q_EMIT popup->aboutToShow();
    for (QAction* action : popup->actions())
      if (QMenu* inner = action->menu()) popups.push_back(inner);
  }
}

/// The commands of a menu's items, its popups' included.
inline std::set<unsigned> MenuItemCommands(const TMenu& menu) {
  std::set<unsigned> commands;
  for (int pos = 0; pos < menu.GetMenuItemCount(); ++pos) {
    if (const TMenu* popup = menu.GetSubMenu(pos)) {
      commands.merge(MenuItemCommands(*popup));
    } else if (menu.GetMenuItemID(pos) > 0) {
      commands.insert(static_cast<unsigned>(menu.GetMenuItemID(pos)));
    }
  }
  return commands;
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

/// Clicks the item of `command` as the user does: the popups from the bar down to the item
/// open (their enablers run), and the mouse is pressed and released on the item through the
/// popup's window, as the desktop delivers it, so that the popup's own code runs around the
/// command. False, the popups closed again, when the frame's menu has no such item or it is
/// disabled.
inline bool ClickMenuItem(const TFrameWindow& frame, unsigned command) {
  const TMenu* menu = frame.GetMenu();
  const TMenu::Impl::Item* item = menu != nullptr ? ImplOf(*menu).FindCommand(command) : nullptr;
  QAction* action = item != nullptr ? item->action.data() : nullptr;
  if (action == nullptr) return false;
  std::vector<QMenu*> popups;  // outermost first
  for (auto* popup = qobject_cast<QMenu*>(action->parent()); popup != nullptr;
       popup = qobject_cast<QMenu*>(popup->parent()))
    popups.insert(popups.begin(), popup);
  if (popups.empty()) return false;
  for (QMenu* popup : popups) popup->popup(QPoint(0, 0));
  QMenu* popup = popups.back();
  if (!action->isEnabled() || popup->windowHandle() == nullptr) {
    for (auto open = popups.rbegin(); open != popups.rend(); ++open) (*open)->hide();
    return false;
  }
  const QPointF at = popup->actionGeometry(action).center();
  const QPointF global = popup->mapToGlobal(at);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, at, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(popup->windowHandle(), &event);
  }
  return true;
}

/// The menu bar the frame shows now, watched: null once it has been deleted.
inline QPointer<QWidget> WatchMenuBar(const TFrameWindow& frame) {
  auto* main = qobject_cast<QMainWindow*>(OuterWidget(frame));
  return main != nullptr ? main->menuWidget() : nullptr;
}

/// Runs the deferred deletions that the loop running now serves when it turns next (those
/// asked for since it last turned), as they are served before the next input arrives.
inline void ServeDeferredDeletions() {
  // Asked for explicitly, Qt serves the deletions deferred at the level it runs at now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace platform::test

#include "shell/ui/tests/UserActions.h"

#include "platform/ui/tests/KeyEventSupport.h"
#include "platform/ui/tests/MenuTestSupport.h"
#include "platform/ui/tests/ToolBarTestSupport.h"

namespace apptest {
namespace {

void RunPopupEnablers(QMenu& popup) {
  Q_EMIT popup.aboutToShow();
  for (QAction* action : popup.actions())
    if (QMenu* inner = action->menu()) RunPopupEnablers(*inner);
}

void AddMenuCommands(const platform::TMenu& menu, std::set<unsigned>& commands) {
  for (int pos = 0; pos < menu.GetMenuItemCount(); ++pos) {
    if (const platform::TMenu* popup = menu.GetSubMenu(pos)) {
      AddMenuCommands(*popup, commands);
    } else if (menu.GetMenuItemID(pos) > 0) {
      commands.insert(static_cast<unsigned>(menu.GetMenuItemID(pos)));
    }
  }
}

}  // namespace

bool ClickMenuItem(const platform::TFrameWindow& frame, unsigned command) {
  return platform::test::ClickMenuItem(frame, command);
}

std::set<unsigned> MenuItemCommands(const platform::TMenu& menu) {
  std::set<unsigned> commands;
  AddMenuCommands(menu, commands);
  return commands;
}

void RunMenuEnablers(const platform::TFrameWindow& frame) {
  for (int pos = 0; QMenu* popup = platform::test::MenuBarPopup(frame, pos); ++pos)
    RunPopupEnablers(*popup);
}

bool ClickBarButton(const platform::TDockableControlBar& bar, int command) {
  return platform::test::ClickBarButton(bar, command);
}

void PressCtrlLetter(const platform::TWindow& window, char letter) {
  platform::test::PressKey(window, letter, platform::test::kCtrl);
}

void ServeDeferredDeletions() { platform::test::ServeDeferredDeletions(); }

struct MenuBarWatch::Bar {
  QPointer<QWidget> bar;
};

MenuBarWatch::MenuBarWatch(const platform::TFrameWindow& frame)
    : bar_(std::make_unique<Bar>(Bar{platform::test::WatchMenuBar(frame)})) {}

MenuBarWatch::~MenuBarWatch() = default;

bool MenuBarWatch::Exists() const { return !bar_->bar.isNull(); }

}  // namespace apptest

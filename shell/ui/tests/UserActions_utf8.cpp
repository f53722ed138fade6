/*
 * Passes each user action straight to the platform's test helpers and keeps no state between
 * calls, except in the menu bar watch, which holds one Qt pointer for its lifetime.
 */
#include "shell/ui/tests/UserActions.h"

#include "platform/ui/tests/KeyEventSupport.h"
#include "platform/ui/tests/MenuTestSupport.h"
#include "platform/ui/tests/ToolBarTestSupport.h"

namespace apptest {

bool ClickMenuItem(const platform::TFrameWindow& frame, unsigned command) {
  return platform::test::ClickMenuItem(frame, command);
}

std::set<unsigned> MenuItemCommands(const platform::TMenu& menu) {
  return platform::test::MenuItemCommands(menu);
}

void RunMenuEnablers(const platform::TFrameWindow& frame) {
  platform::test::RunMenuEnablers(frame);
}

bool ClickBarButton(const platform::TDockableControlBar& bar, int command) {
  return platform::test::ClickBarButton(bar, command);
}

void PressCtrlLetter(const platform::TWindow& window, char letter) {
  platform::test::PressKey(window, letter, platform::test::kCtrl);
}

void TypeIntoBox(const platform::TWindow& box, const std::string& utf8) {
  platform::test::TypeInto(box, utf8);
}

void ServeDeferredDeletions() { platform::test::ServeDeferredDeletions(); }

// QPointer doesn't own the widget and turns null when it is destroyed; a raw pointer would dangle.
struct MenuBarWatch::Bar {
  QPointer<QWidget> bar;
};

MenuBarWatch::MenuBarWatch(const platform::TFrameWindow& frame)
    : bar_(std::make_unique<Bar>(Bar{platform::test::WatchMenuBar(frame)})) {}

// Defaulted here, where Bar is complete, because unique_ptr cannot delete the header's incomplete
// type.
MenuBarWatch::~MenuBarWatch() = default;

// A bar that later replaces the watched one doesn't count.
bool MenuBarWatch::Exists() const { return !bar_->bar.isNull(); }

}  // namespace apptest

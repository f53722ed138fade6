// The user's hands on the application's frame for its tests, kept in a source of their own
// since Qt's headers do not compile in the tests' Big5 sources: a menu item chosen with the
// mouse, a tool-bar button clicked, a key pressed, a box typed into; and the menu bar watched
// meanwhile.
#pragma once

#include <memory>
#include <set>
#include <string>

namespace platform {
class TDockableControlBar;
class TFrameWindow;
class TMenu;
class TWindow;
}  // namespace platform

namespace apptest {

/// Clicks the item of `command` in the frame's menu bar as the user does: its popups open
/// (their enablers run) and the mouse clicks it. False when the menu has no such item or it
/// is disabled.
bool ClickMenuItem(const platform::TFrameWindow& frame, unsigned command);

/// The commands of a menu's items, its popups' included.
std::set<unsigned> MenuItemCommands(const platform::TMenu& menu);

/// Runs the enablers of every popup of the frame's menu bar, the nested ones too, as each
/// runs before it shows; the frame's TMenu then tells which items are greyed.
void RunMenuEnablers(const platform::TFrameWindow& frame);

/// Clicks the button of `command` on the tool bar `bar`; false when the bar has none.
bool ClickBarButton(const platform::TDockableControlBar& bar, int command);

/// Ctrl and an upper-case letter pressed in `window`, as the desktop delivers a key to the
/// window with the focus.
void PressCtrlLetter(const platform::TWindow& window, char letter);

/// The whole text of a dialog's edit box replaced by `utf8`, as an input method commits it.
void TypeIntoBox(const platform::TWindow& box, const std::string& utf8);

/// Runs the deferred deletions that the loop running now serves when it turns next (those
/// asked for since it last turned), as they are served before the next input arrives.
void ServeDeferredDeletions();

/// Whether the menu bar a frame shows when the watch starts still exists.
class MenuBarWatch {
 public:
  explicit MenuBarWatch(const platform::TFrameWindow& frame);
  ~MenuBarWatch();
  MenuBarWatch(const MenuBarWatch&) = delete;
  MenuBarWatch& operator=(const MenuBarWatch&) = delete;

  bool Exists() const;

 private:
  struct Bar;
  std::unique_ptr<Bar> bar_;
};

}  // namespace apptest

// The main frame of an MDI program: an MDI client in the middle, a menu bar and keys loaded
// from the program's menu resources, and a status bar at the bottom.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/TFrameWindow.h"

namespace platform {

class TMDIClient;
class TMenu;
class TStatusBar;

class TDecoratedMDIFrame : public TFrameWindow {
 public:
  /// A frame around `client` (which it takes as its child) with the menu and keys of the menu
  /// resource `menuResId` (none for 0).
  TDecoratedMDIFrame(const char* title, int menuResId, TMDIClient& client);
  ~TDecoratedMDIFrame() override;

  TMDIClient* GetClientWindow() const;

  /// Gives the frame the menu and the keys of the menu resource `menuResId`, after the menu
  /// hook has seen the menu. False, changing nothing, when no such resource is registered.
  bool AssignMenu(int menuResId);
  using TFrameWindow::AssignMenu;
  /// Called with every menu AssignMenu loads, before it shows (to add the items a program
  /// makes itself).
  void SetMenuHook(std::function<void(TMenu&)> hook) { menuHook_ = std::move(hook); }

  /// Puts the status bar at the bottom of the frame; the frame keeps it.
  void InsertStatusBar(std::unique_ptr<TStatusBar> bar);
  TStatusBar* GetStatusBar() const { return statusBar_.get(); }

  /// The active child's command target (the window with the focus inside it, else its
  /// client); without an active child, as for any frame.
  TWindow* GetCommandTarget() const override;

 protected:
  [[nodiscard]] bool PerformCreate() override;

 private:
  std::function<void(TMenu&)> menuHook_;
  std::unique_ptr<TStatusBar> statusBar_;
};

}  // namespace platform

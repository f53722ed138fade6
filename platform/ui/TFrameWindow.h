// A top-level frame around a client window, with a menu bar and keys that stand for
// commands. Menu commands and their enablers go to the window with the focus inside the frame
// (else the client), then up through its parents to the frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/TWindow.h"

namespace platform {

class MenuBarKeeper;
class TCommandEnabler;
class TMenu;

class TFrameWindow : public TWindow {
 public:
  /// The frame takes `client` (made with any parent, or none) as its child.
  /// `shrinkToClient`: the frame takes the client's size (Attr.W, Attr.H).
  TFrameWindow(TWindow* parent, const char* title, TWindow* client = nullptr,
               bool shrinkToClient = false);
  ~TFrameWindow() override;

  TWindow* GetClientWindow() const { return client_; }
  /// Gives the frame its menu bar, replacing one it had. A bar replaced while a command of
  /// the frame runs (perhaps one chosen from that bar) stays, hidden, until the outermost
  /// command has returned.
  void AssignMenu(std::unique_ptr<TMenu> menu);
  TMenu* GetMenu() const { return menu_.get(); }
  /// Shows the menu again after items were added to it or removed.
  void DrawMenuBar();
  /// Shows the icon registered under `iconResId` in the caption (also when set before
  /// Create); nothing while none is registered.
  void SetIcon(int iconResId);

  /// The keys that stand for commands while the focus is inside the frame, replacing those
  /// it had.
  void SetAccelerators(AcceleratorTable keys) { keys_ = std::move(keys); }
  const AcceleratorTable& GetAccelerators() const { return keys_; }

  /// Where menu commands start: the window with the focus inside the frame, else the
  /// client, else the frame.
  virtual TWindow* GetCommandTarget() const;
  /// The windows a menu command visits, in order: the command target and its parents below
  /// the frame, then the client and its parents below the frame when the target is not
  /// inside the client (the focus on the frame itself or on one of its bars), then the frame
  /// and its parents. So the client always hears the commands nobody nearer took.
  std::vector<TWindow*> GetCommandRoute() const;
  bool RouteMenuCommand(unsigned id);
  void RouteMenuCommandEnable(TCommandEnabler& enabler);

  /// A key of the accelerators becomes its command, routed as a menu's, when the command's
  /// enabler allows it (a disabled command's key does nothing); either way the key is
  /// taken.
  bool PreProcessMsg(const TMessage& msg) override;

 protected:
  [[nodiscard]] bool PerformCreate() override;
  void SetupWindow() override;
  /// Puts the icon on the frame's widget (for frames made on other widgets).
  void ShowIcon();

 private:
  /// Shows menu_ in a new bar; the bar shown before retires with `replaced`, the model it
  /// was made from when that is no longer menu_.
  void ShowMenu(std::unique_ptr<TMenu> replaced = nullptr);

  TWindow* client_;
  bool shrinkToClient_;
  std::unique_ptr<TMenu> menu_;
  std::shared_ptr<MenuBarKeeper> barKeeper_;
  AcceleratorTable keys_;
  int iconResId_ = 0;
};

}  // namespace platform

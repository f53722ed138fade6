// A top-level frame around a client window, with a menu bar. Menu commands and their
// enablers go to the window with the focus inside the frame (else the client), then up
// through its parents to the frame.
#pragma once

#include <memory>

#include "platform/ui/TWindow.h"

namespace platform {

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
  /// Gives the frame its menu bar, replacing one it had.
  void AssignMenu(std::unique_ptr<TMenu> menu);
  TMenu* GetMenu() const { return menu_.get(); }

  /// Where menu commands start: the window with the focus inside the frame, else the
  /// client, else the frame.
  TWindow* GetCommandTarget() const;
  bool RouteMenuCommand(unsigned id);
  void RouteMenuCommandEnable(TCommandEnabler& enabler);

 protected:
  [[nodiscard]] bool PerformCreate() override;
  void SetupWindow() override;

 private:
  void ShowMenu();

  TWindow* client_;
  bool shrinkToClient_;
  std::unique_ptr<TMenu> menu_;
};

}  // namespace platform

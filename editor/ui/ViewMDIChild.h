// The frame of one view inside a program's MDI client, whichever program it is: it holds
// exactly one view, two thirds of the screen in size, hands its activation to the view and
// closes on request once the message at hand is done with. Each program derives its own
// child for what it does as children come and go.
#pragma once

#include "platform/ui/TMDIChild.h"
#include "platform/ui/WindowMessages.h"

namespace platform {
class TMDIClient;
}

class ViewMDIChild : public platform::TMDIChild {
 public:
  /// A child two thirds of the screen's size around `view`, which it takes.
  ViewMDIChild(platform::TMDIClient& client, platform::TWindow& view);

  platform::TWindow& GetView() const { return view_; }
  /// Makes the window, maximised when the client's active child is or there is none, with
  /// `icon` and the view's caption. False when the window cannot be made.
  bool Open(int icon);
  void SetupWindow() override;
  /// The view becomes the active one (its Activated).
  void ActivateView();
  /// Hands a picked text to the view as the command `code`.
  void NotifyView(unsigned code, const char* text);
  /// Closes as the close box does once the program's loop is back, so that a view may ask
  /// for its own close from its own code.
  void CloseLater();

 protected:
  /// This child became the active one; its view was activated before.
  virtual void BecameActive() {}
  /// The client's active child went elsewhere, or none is active any more.
  virtual void BecameInactive() {}

 private:
  void EvMDIActivate(const platform::TMessage& msg);

  /// The posted request of CloseLater.
  static constexpr unsigned kCloseMessage = platform::WM_USER + 1;

  platform::TMDIClient& client_;
  platform::TWindow& view_;
};

/// The open child whose caption equals `caption` without regard to ASCII case; null when
/// none (or without a client).
ViewMDIChild* FindMDIChildByTitle(platform::TMDIClient* client, const char* caption);
/// The open child that holds `view`; null when none (or while its window is being made).
ViewMDIChild* FindMDIChildOfView(platform::TMDIClient* client, const platform::TWindow& view);

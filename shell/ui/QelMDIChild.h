// The frame of one editor window inside the main frame's client: it holds exactly one view,
// switches the menu and the idle work as children come and go, and notes its caption in the
// recent-file list when it closes.
#pragma once

#include "platform/ui/TMDIChild.h"

class QelMDIClient;

class QelMDIChild : public platform::TMDIChild {
 public:
  /// A child two thirds of the screen's size around `view`, which it takes.
  QelMDIChild(QelMDIClient& client, platform::TWindow& view);

  platform::TWindow& GetView() const { return view_; }
  void SetupWindow() override;
  bool CanClose() override;
  /// The view becomes the active one (its Activated).
  void ActivateView();
  /// Hands a picked text to the view as the command `code`.
  void NotifyView(unsigned code, const char* text);

 private:
  void EvMDIActivate(const platform::TMessage& msg);

  platform::TWindow& view_;
};

/// The open child whose caption equals `caption` without regard to ASCII case; null when
/// none (or without a client).
QelMDIChild* FindMDIChildByTitle(QelMDIClient* client, const char* caption);

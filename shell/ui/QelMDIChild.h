// zvqel32's frame of one editor window: it switches the menu and the idle work as children
// come and go, and notes its caption in the recent-file list when it closes.
#pragma once

#include "editor/ui/ViewMDIChild.h"

class QelMDIClient;

class QelMDIChild : public ViewMDIChild {
 public:
  /// A child two thirds of the screen's size around `view`, which it takes.
  QelMDIChild(QelMDIClient& client, platform::TWindow& view);

  bool CanClose() override;

 protected:
  void BecameActive() override;
  void BecameInactive() override;
};

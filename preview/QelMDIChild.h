// qelview's frame of one view: the frame menu goes back to 20100 when no window is active,
// a request's run ends with its window, and a closing window is noted in the recent files.
#pragma once

#include "editor/ui/ViewMDIChild.h"

namespace qelview {

class QelMDIClient;

class QelMDIChild : public ViewMDIChild {
 public:
  QelMDIChild(QelMDIClient& client, platform::TWindow& view);

  bool CanClose() override;

 protected:
  void BecameActive() override;
  void BecameInactive() override;
};

}  // namespace qelview

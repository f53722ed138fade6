// qelview's main frame: the decorated MDI frame whose close question and idle turn are the
// application's and whose close ends the program's loop.
#pragma once

#include "platform/ui/TDecoratedMDIFrame.h"

namespace qelview {

class QelApp;

class QelMainFrame : public platform::TDecoratedMDIFrame {
 public:
  QelMainFrame(QelApp& app, const char* title, platform::TMDIClient& client);

  bool CanClose() override;
  /// The windows' idle turn, then the application's.
  bool IdleAction(long idleCount) override;

 private:
  QelApp& app_;
};

}  // namespace qelview

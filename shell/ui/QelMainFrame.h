// The main frame of zvqel32: the decorated MDI frame whose idle calls and close question
// belong to the application.
#pragma once

#include "platform/ui/TDecoratedMDIFrame.h"

class QelApp;

class QelMainFrame : public platform::TDecoratedMDIFrame {
 public:
  QelMainFrame(QelApp& app, const char* title, int menuResId, platform::TMDIClient& client);

  bool IdleAction(long idleCount) override;
  bool CanClose() override;
  /// The frame's own close question, without the application's steps.
  bool CanCloseWindows() { return TDecoratedMDIFrame::CanClose(); }
  /// The frame's own idle call, without the application's work.
  bool IdleWindows(long idleCount) { return TDecoratedMDIFrame::IdleAction(idleCount); }

 private:
  QelApp& app_;
};

// The background print queue as the window programs' status bar shows it: stepped once a
// call, its page count and percentage as "%ld (%d%%)", given only when either changed.
#pragma once

#include <string>

class PrintQueueStatus {
 public:
  /// Steps the queue once; `shown` receives the new text when the count or the percentage
  /// changed since the last step, else stays as it is. True while work remains.
  bool Step(std::string& shown);

 private:
  long lastJobCount_ = -1;
  int lastPercentage_ = 0;
};

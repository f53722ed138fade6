#include "shell/PrintQueueStatus.h"

#include <cstdio>

#include "render/PrintJobManager.h"

bool PrintQueueStatus::Step(std::string& shown) {
  int percent = 0;
  const long jobs = PrintQueue().Step(percent);
  if (jobs != lastJobCount_ || percent != lastPercentage_) {
    lastJobCount_ = jobs;
    lastPercentage_ = percent;
    char text[40];
    std::snprintf(text, sizeof text, "%ld (%d%%)", jobs, percent);
    shown = text;
  }
  return jobs > 0;
}

// Internal to platform/ui (includes Qt): marks a change that our own call makes to a
// control, which sends no notification (Windows tells only of the user's changes).
#pragma once

#include "platform/ui/WindowImpl_p.h"

namespace platform {

/// Marks the changes our own calls make to a control, which send no notification.
class ProgrammaticChange {
 public:
  explicit ProgrammaticChange(TWindow::Impl& impl) : impl_(impl), saved_(impl.programmatic) {
    impl_.programmatic = true;
  }
  ~ProgrammaticChange() { impl_.programmatic = saved_; }
  ProgrammaticChange(const ProgrammaticChange&) = delete;
  ProgrammaticChange& operator=(const ProgrammaticChange&) = delete;

 private:
  TWindow::Impl& impl_;
  bool saved_;
};

}  // namespace platform

// A piece of work on a thread of its own, for the few that take long enough to be worth
// running beside the windows' preparation (a password's hash). The work must not touch
// the windows nor post errors: both belong to the main thread.
#pragma once

#include <functional>
#include <thread>

namespace platform {

class BackgroundWork {
 public:
  /// Starts the work; it is done at once, here, when the system has no thread to give.
  explicit BackgroundWork(std::function<void()> work);
  /// Waits for the work.
  ~BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  /// Waits until the work is done; at once when it is.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace platform

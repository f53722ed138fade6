// Work on a thread of its own, waited for by its owner.
#include "platform/BackgroundWork.h"

#include <system_error>
#include <utility>

namespace platform {

BackgroundWork::BackgroundWork(std::function<void()> work) {
  try {
    thread_ = std::thread(work);
  } catch (const std::system_error&) {
    work();
  }
}

BackgroundWork::~BackgroundWork() { Wait(); }

void BackgroundWork::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform

// Work on a thread of its own: it runs beside its owner, who finds it done after waiting,
// or on going away.
#include "platform/BackgroundWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {
namespace {

TEST(BackgroundWork, RunsBesideItsOwnerWhoWaitsForIt) {
  const std::thread::id owner = std::this_thread::get_id();
  std::thread::id worker;
  std::atomic<int> done = 0;
  const auto work = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    worker = std::this_thread::get_id();
    ++done;
  };
  {
    BackgroundWork waited(work);
    waited.Wait();
    EXPECT_EQ(1, done);
    EXPECT_NE(owner, worker);
    waited.Wait();  // once more: at once
  }
  { const BackgroundWork left(work); }
  EXPECT_EQ(2, done);
}

}  // namespace
}  // namespace platform

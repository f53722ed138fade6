// The posted quit request.
#include "platform/QuitRequest.h"

#include <atomic>

#include "platform/StateReset.h"

namespace platform {
namespace {

std::atomic<std::uint64_t> gCount{0};
std::atomic<bool> gPosted{false};
std::atomic<int> gExitCode{0};

[[maybe_unused]] const bool kQuitRequestResetRegistered = RegisterStateReset("quit request", [] {
  gPosted = false;
  gExitCode = 0;
});

}  // namespace

void PostQuitRequest(int exitCode) {
  gExitCode = exitCode;
  gPosted = true;
  ++gCount;
}

std::uint64_t QuitRequestCount() { return gCount; }

bool TakeQuitRequest(int& exitCode) {
  if (!gPosted.exchange(false)) return false;
  exitCode = gExitCode;
  return true;
}

}  // namespace platform

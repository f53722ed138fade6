// Replaces the non-throwing operator new so that tests can make it fail on demand. The
// memory still comes from the throwing operator new, so deletes pair up as usual. The
// program's own storage pools count and fail through the same check.
#include "testsupport/NothrowFailure.h"

#include <cstddef>
#include <new>

#include "platform/AllocationGate.h"

namespace {

int g_allowed = -1;  // -1: never fail

bool ShouldFail() {
  if (g_allowed < 0) return false;
  if (g_allowed == 0) return true;
  --g_allowed;
  return false;
}

bool MayAllocate() { return !ShouldFail(); }

}  // namespace

NothrowFailure::NothrowFailure(int allowed) {
  g_allowed = allowed;
  platform::SetAllocationCheck(&MayAllocate);
}

NothrowFailure::~NothrowFailure() {
  g_allowed = -1;
  platform::SetAllocationCheck(nullptr);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (ShouldFail()) return nullptr;
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (ShouldFail()) return nullptr;
  try {
    return ::operator new[](size);
  } catch (...) {
    return nullptr;
  }
}

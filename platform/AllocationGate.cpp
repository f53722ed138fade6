// The pools' allocation gate (no check is installed in a program) and their blocks.
#include "platform/AllocationGate.h"

#include <cstdlib>

#include "platform/LargePages.h"

namespace platform {

namespace detail {
AllocationCheck installedAllocationCheck = nullptr;
}  // namespace detail

void SetAllocationCheck(AllocationCheck check) { detail::installedAllocationCheck = check; }

static_assert(kPoolBlockSize == kLargePageSize);

void* NewPoolBlock() {
  void* block = std::aligned_alloc(kPoolBlockSize, kPoolBlockSize);
  if (block != nullptr) AdviseLargePages(block, kPoolBlockSize);
  return block;
}

}  // namespace platform

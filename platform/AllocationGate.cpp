// The pools' allocation gate (no check is installed in a program) and their blocks.
#include "platform/AllocationGate.h"

#include <cstdlib>

namespace platform {

namespace detail {
AllocationCheck installedAllocationCheck = nullptr;
}  // namespace detail

void SetAllocationCheck(AllocationCheck check) { detail::installedAllocationCheck = check; }

void* NewPoolBlock() {
  // On small pages: a large page is asked of the system's free blocks of that size, the
  // slowest to come back right after another program has let go of its memory; the caller
  // asks for one where its block is sure to be filled (platform/LargePages.h).
  return std::aligned_alloc(kPoolBlockSize, kPoolBlockSize);
}

}  // namespace platform

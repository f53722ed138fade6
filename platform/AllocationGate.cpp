// The pools' allocation gate (no check is installed in a program) and their blocks.
#include "platform/AllocationGate.h"

#include <cstdlib>

namespace platform {

namespace detail {
AllocationCheck installedAllocationCheck = nullptr;
}  // namespace detail

void SetAllocationCheck(AllocationCheck check) { detail::installedAllocationCheck = check; }

void* NewPoolBlock() {
  // On small pages: a large page is asked of the system's free blocks of that size, which
  // right after another program has let go of its memory are the slowest to come back (a
  // 1,000-page conversion took a quarter longer then); small pages cost the same otherwise.
  return std::aligned_alloc(kPoolBlockSize, kPoolBlockSize);
}

}  // namespace platform

// The heap's thresholds through glibc's mallopt.
#include "platform/HeapPages.h"

#include <malloc.h>

namespace platform {

bool KeepFreedHeapPages() {
  constexpr int kMappedFrom = 32 << 20;  // the largest threshold glibc takes
  constexpr int kTrimmedFrom = 256 << 20;
  return mallopt(M_MMAP_THRESHOLD, kMappedFrom) == 1 &&
         mallopt(M_TRIM_THRESHOLD, kTrimmedFrom) == 1;
}

}  // namespace platform

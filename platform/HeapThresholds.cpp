// The heap's thresholds through glibc's mallopt.
#include "platform/HeapThresholds.h"

#include <malloc.h>

namespace platform {

bool FixHeapThresholds(int mappedFrom, int trimmedFrom) {
  return mallopt(M_MMAP_THRESHOLD, mappedFrom) == 1 && mallopt(M_TRIM_THRESHOLD, trimmedFrom) == 1;
}

}  // namespace platform

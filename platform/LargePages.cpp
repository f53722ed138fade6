// Large pages through transparent huge pages: madvise on the aligned part of the range.
#include "platform/LargePages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

void AdviseLargePages(void* data, std::size_t size) {
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + kLargePageSize - 1) & ~(kLargePageSize - 1);
  const std::uintptr_t end = (start + size) & ~(kLargePageSize - 1);
  if (data == nullptr || end <= first) return;
  static_cast<void>(::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE));
}

void* AllocateLargePages(std::size_t size) {
  // aligned_alloc wants a multiple of the alignment.
  const std::size_t rounded = (size + kLargePageSize - 1) & ~(kLargePageSize - 1);
  void* data = rounded == 0 ? nullptr : std::aligned_alloc(kLargePageSize, rounded);
  AdviseLargePages(data, rounded);
  return data;
}

void FreeLargePages(void* data) { std::free(data); }

}  // namespace platform

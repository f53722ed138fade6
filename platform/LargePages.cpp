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

void* AllocateMappedPages(std::size_t size) {
  void* data = nullptr;
  if (size == 0 || ::posix_memalign(&data, kLargePageSize, size) != 0) return nullptr;
  AdviseLargePages(data, size);
  // Advice too, on a start that is a page's: a system without it (before Linux 5.14), or short
  // of memory now, faults the pages in as they are first touched.
  static_cast<void>(::madvise(data, size, MADV_POPULATE_WRITE));
  return data;
}

void FreeLargePages(void* data) { std::free(data); }

}  // namespace platform

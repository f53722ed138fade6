// The pools' allocation gate (no check installed in a program) and their sanitizer marks.
#include "platform/AllocationGate.h"

#include <sanitizer/asan_interface.h>

namespace platform {
namespace {

AllocationCheck installed = nullptr;

}  // namespace

void SetAllocationCheck(AllocationCheck check) { installed = check; }

bool AllocationAllowed() { return installed == nullptr || installed(); }

void MarkPoolStorageHeld([[maybe_unused]] void* storage, [[maybe_unused]] std::size_t size) {
  ASAN_POISON_MEMORY_REGION(storage, size);
}

void MarkPoolStorageHandedOut([[maybe_unused]] void* storage, [[maybe_unused]] std::size_t size) {
  ASAN_UNPOISON_MEMORY_REGION(storage, size);
}

}  // namespace platform

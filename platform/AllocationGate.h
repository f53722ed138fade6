// What the program's own storage pools need from the platform. The gate: a pool hands out
// storage without the heap, so each object it hands out passes this check, as the heap's
// non-throwing allocations do, and a test that makes allocations fail on demand installs its
// check here as well. The marks: under the address sanitizer, storage a pool holds without
// having handed it out is reported when used. Both are inline: a pool asks for each word.
// The blocks: the large pieces of memory a pool carves its storage from.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace platform {

/// The size and alignment of a pool's block.
constexpr std::size_t kPoolBlockSize = std::size_t{2} << 20;

/// A block of kPoolBlockSize bytes from the C heap (std::free gives it back), aligned on its
/// size. Null when no memory can be had; the block does not pass the gate.
[[nodiscard]] void* NewPoolBlock();

/// True when the allocation may go ahead.
using AllocationCheck = bool (*)();

/// Installs the check (null: every allocation passes).
void SetAllocationCheck(AllocationCheck check);

namespace detail {
/// The installed check; read through AllocationAllowed, set through SetAllocationCheck.
extern AllocationCheck installedAllocationCheck;
}  // namespace detail

/// Whether the next pooled allocation may go ahead; true while no check is installed.
[[nodiscard]] inline bool AllocationAllowed() {
  return detail::installedAllocationCheck == nullptr || detail::installedAllocationCheck();
}

/// Marks pool storage as held by the pool (any use is reported) or as handed out; no effect
/// without the address sanitizer.
inline void MarkPoolStorageHeld([[maybe_unused]] void* storage, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_POISON_MEMORY_REGION(storage, size);
#endif
}
inline void MarkPoolStorageHandedOut([[maybe_unused]] void* storage,
                                     [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_UNPOISON_MEMORY_REGION(storage, size);
#endif
}

}  // namespace platform

// What the program's own storage pools need from the platform. The gate: a pool hands out
// storage without the heap, so each object it hands out passes this check, as the heap's
// non-throwing allocations do, and a test that makes allocations fail on demand installs its
// check here as well. The marks: under the address sanitizer, storage a pool holds without
// having handed it out is reported when used.
#pragma once

#include <cstddef>

namespace platform {

/// True when the allocation may go ahead.
using AllocationCheck = bool (*)();

/// Installs the check (null: every allocation passes).
void SetAllocationCheck(AllocationCheck check);

/// Whether the next pooled allocation may go ahead; true while no check is installed.
[[nodiscard]] bool AllocationAllowed();

/// Marks pool storage as held by the pool (any use is reported) or as handed out; no effect
/// without the address sanitizer.
void MarkPoolStorageHeld(void* storage, std::size_t size);
void MarkPoolStorageHandedOut(void* storage, std::size_t size);

}  // namespace platform

// The pools' allocation gate: no check is installed in a program.
#include "platform/AllocationGate.h"

namespace platform {

namespace detail {
AllocationCheck installedAllocationCheck = nullptr;
}  // namespace detail

void SetAllocationCheck(AllocationCheck check) { detail::installedAllocationCheck = check; }

}  // namespace platform

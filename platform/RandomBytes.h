// Unpredictable bytes from the operating system, for salts and unguessable names.
#pragma once

#include <cstddef>

namespace platform {

/// Fills `size` bytes at `out` from the kernel's random source; false when it cannot (the
/// bytes are then unspecified and must not be used).
[[nodiscard]] bool RandomBytes(void* out, std::size_t size);

}  // namespace platform

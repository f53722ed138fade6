// Bytes as lower-case hexadecimal text, for file names, MIME boundaries and digests.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

/// Two lower-case hex digits per byte of the `size` bytes at `data`.
[[nodiscard]] std::string LowerHex(const void* data, std::size_t size);

/// `byteCount` bytes from the kernel's random source as lower-case hex (twice as many
/// digits); empty when the source cannot give them.
[[nodiscard]] std::string RandomHex(std::size_t byteCount);

}  // namespace platform

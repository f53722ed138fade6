// The PackBits run-length code of PSD and PICT rows: a header byte n, then n + 1 literal
// bytes (n 0..127) or one byte repeated 1 - n times (n -1..-127); -128 is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// Appends the code of `size` bytes to `out`.
void PackBits(const std::uint8_t* row, std::size_t size, std::string& out);

/// Decodes exactly `outSize` bytes from at most `inSize` bytes; false when the input runs
/// out first or a run would pass the end of the output.
bool UnpackBits(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out, std::size_t outSize);

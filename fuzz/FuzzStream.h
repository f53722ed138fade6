// The input of a fuzz target as a memory stream to read from its start.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Memory.h"

/// Fills the stream with the bytes, a reader's signature written over the first of them so
/// that random inputs get past it, and rewinds it. False when the stream refused them (out
/// of memory): the target then has no input to read.
inline bool FillStream(Memory& stream, const std::uint8_t* data, std::size_t size,
                       std::string_view signature = {}) {
  const auto head = static_cast<std::int32_t>(std::min(size, signature.size()));
  return stream.Open("c") && stream.Write(data, static_cast<std::int32_t>(size)) &&
         stream.Seek(0, 0) == 0 && stream.Write(signature.data(), head) && stream.Open(nullptr);
}

// The stream pieces that the history records share: the 80-byte texts (unit, user, field
// name: at most 79 bytes, cut on a character boundary, written zero-padded) and the counts,
// bounded by the bytes left.
#pragma once

#include <cstdint>
#include <string>

class BaseFileIO;

namespace baktext {

/// Bytes of a text in the stream, the terminating zero included.
constexpr std::int32_t kFieldSize = 80;

/// The text (null reads as empty) cut to 79 bytes on a character boundary.
std::string Cut(const char* text);
/// The text in kFieldSize bytes, zero-padded.
[[nodiscard]] bool Write(BaseFileIO& stream, const std::string& text);
/// kFieldSize bytes read as a text that ends at its first zero (at most 79 bytes, cut on a
/// character boundary); false when they are not all there.
[[nodiscard]] bool Read(BaseFileIO& stream, std::string& text);

/// Reads a count of records of at least `recordSize` bytes each: false with error 17 when
/// the count is not all there, is negative, or its records cannot fit in the bytes left.
[[nodiscard]] bool ReadCount(BaseFileIO& stream, std::int32_t recordSize, std::int32_t& count);

}  // namespace baktext

// Reading helpers shared by the image readers: every count is checked against what the
// stream still holds before anything is read or allocated for it.
#pragma once

#include <cstdint>

class BaseFileIO;

/// True when the stream holds n more bytes; otherwise posts ERR_READ (as a short read of the
/// stream itself would) and returns false.
bool NeedBytes(BaseFileIO& stream, std::int64_t n);

/// Exactly n bytes, checked with NeedBytes first.
bool ReadBytes(BaseFileIO& stream, void* buffer, std::int32_t n);

/// Posts the code with the noun of images ("影像資料格式不正確", "影像資料不正確").
void PostImageError(int code);

/// Little-endian values inside a header already read.
inline std::int16_t ShortAt(const unsigned char* bytes) {
  return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}
inline std::int32_t LongAt(const unsigned char* bytes) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
      static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
}

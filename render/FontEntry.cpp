// The 32-byte font entry and its stored form.
#include "render/FontEntry.h"

#include <cstring>

#include "base/BaseFileIO.h"
#include "base/StringUtil.h"

void FontEntry::Set(std::uint8_t set, std::uint8_t pitchAndFamily, const char* face) {
  charSet = set;
  family = static_cast<std::uint8_t>(pitchAndFamily >> 4);
  pitch = static_cast<std::uint8_t>(pitchAndFamily & 3);
  std::memset(faceName, 0, sizeof faceName);
  StrCopyBounded(face, faceName, kFaceSize);
}

void FontEntry::ToBytes(std::uint8_t out[kSize]) const {
  std::memset(out, 0, kSize);
  out[0] = charSet;
  out[1] = family;
  out[2] = pitch;
  // Bytes after the name's end go out as zeros, whatever the buffer held.
  const std::size_t length = strnlen(faceName, kFaceSize - 1);
  std::memcpy(out + 3, faceName, length);
}

void FontEntry::FromBytes(const std::uint8_t in[kSize]) {
  charSet = in[0];
  family = in[1];
  pitch = in[2];
  // A stored name without its terminator, or cut inside a character, is ended cleanly.
  char stored[kFaceSize] = {};
  std::memcpy(stored, in + 3, kFaceSize - 1);
  std::memset(faceName, 0, sizeof faceName);
  StrCopyBounded(stored, faceName, kFaceSize);
}

bool FontEntry::Write(BaseFileIO& file) const {
  std::uint8_t bytes[kSize];
  ToBytes(bytes);
  return file.Write(bytes, kSize);
}

bool FontEntry::Read(BaseFileIO& file) {
  std::uint8_t bytes[kSize] = {};
  if (file.GetRemaining() < kSize || file.Read(bytes, kSize) != kSize) {
    *this = FontEntry{};
    return false;
  }
  FromBytes(bytes);
  return true;
}

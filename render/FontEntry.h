// A font as documents and page records name it: 32 bytes that another machine maps back to
// one of its own fonts.
#pragma once

#include <cstdint>

class BaseFileIO;

struct FontEntry {
  static constexpr int kSize = 32;
  static constexpr int kFaceSize = 24;  ///< the last byte is always 0: at most 23 bytes

  std::uint8_t charSet = 0;
  std::uint8_t family = 0;  ///< pitch-and-family >> 4
  std::uint8_t pitch = 0;   ///< pitch-and-family & 3
  char faceName[kFaceSize] = {};

  /// Fills the entry; the face is cut to 23 bytes on a character boundary.
  void Set(std::uint8_t charSet, std::uint8_t pitchAndFamily, const char* face);
  std::uint8_t PitchAndFamily() const { return static_cast<std::uint8_t>(family << 4 | pitch); }

  /// The 32 bytes: character set, family, pitch, the face NUL-padded, five zero bytes.
  void ToBytes(std::uint8_t out[kSize]) const;
  /// Takes 32 stored bytes; the face always ends at its last byte, whatever was stored.
  void FromBytes(const std::uint8_t in[kSize]);
  /// One write of 32 bytes.
  bool Write(BaseFileIO& file) const;
  /// False, with the entry cleared, when fewer than 32 bytes remain.
  bool Read(BaseFileIO& file);

  friend bool operator==(const FontEntry&, const FontEntry&) = default;
};

// Byte helpers of the form and document file tests: padded texts, the machine's font tables
// as the writers store them, and reading and patching little-endian words.
#pragma once

#include <cstdint>
#include <string>

#include "render/FontEntry.h"
#include "render/FontTables.h"
#include "testsupport/render/ImageTestUtil.h"

// The test clock: 2026-03-14 09:30:15.25, its stamps and the seed a writer takes from it.
constexpr std::int32_t kDate = 2026 << 16 | 3 << 8 | 14;
constexpr std::int32_t kTime = 9 << 24 | 30 << 16 | 15 << 8 | 25;
constexpr std::int32_t kSeed = ((9 * 60 + 30) * 60 + 15) * 100 + 25;
// Another day, for stamps that must come from a file.
constexpr std::int32_t kOldDate = 2001 << 16 | 2 << 8 | 3;
constexpr std::int32_t kOldTime = 4 << 24 | 5 << 16 | 6 << 8;

inline const std::string kMagic("ZAVON\0", 6);

/// A text NUL-padded to its field.
inline std::string Text(const std::string& text, std::size_t width = 80) {
  return text + std::string(width - text.size(), '\0');
}

/// This machine's two font tables as the writers store them.
inline std::string LocalFontTables() {
  std::string bytes = Le16(GetChineseFontCount()) + Le16(GetFontCount());
  auto add = [&bytes](int count, const FontEntry* entries) {
    for (int i = 0; i < count; ++i) {
      std::uint8_t entry[FontEntry::kSize];
      entries[i].ToBytes(entry);
      bytes.append(reinterpret_cast<const char*>(entry), FontEntry::kSize);
    }
  };
  add(GetChineseFontCount(), GetChineseFontTable());
  add(GetFontCount(), GetFontTable());
  return bytes;
}

inline std::int32_t At32(const std::string& bytes, std::size_t offset) {
  return static_cast<std::int32_t>(
      static_cast<std::uint8_t>(bytes[offset]) | static_cast<std::uint8_t>(bytes[offset + 1]) << 8 |
      static_cast<std::uint8_t>(bytes[offset + 2]) << 16 |
      static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[offset + 3])) << 24);
}

inline void Put(std::string& bytes, std::size_t offset, const std::string& value) {
  bytes.replace(offset, value.size(), value);
}

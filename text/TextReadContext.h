// What a reader of words and text streams needs to know about the record it reads: the
// versions its container stored and the maps from the stored font indexes to ours.
#pragma once

#include <cstdint>

struct TextReadContext {
  /// The text version the writer writes, and the oldest one read.
  static constexpr int kTextVersion = 263;
  static constexpr int kOldestTextVersion = 256;

  int textVersion = kTextVersion;
  int imageVersion = 257;
  int graphVersion = 259;
  int oleVersion = 257;
  /// Font maps: one 32-bit entry per stored index, whose low 16 bits are our index. Both
  /// must be given for indexes to be mapped; otherwise they are taken as stored.
  int chineseFontCount = 0;
  const std::uint32_t* chineseFontMap = nullptr;
  int englishFontCount = 0;
  const std::uint32_t* englishFontMap = nullptr;
  /// Set when the words come from the clipboard.
  bool paste = false;

  bool HasFontMaps() const { return chineseFontMap != nullptr && englishFontMap != nullptr; }
  /// A stored single-byte font index as ours: through the English map, the system default
  /// English font when the index lies outside it.
  int MapEnglishFont(int font) const;
  /// The same for double-byte and object words through the Chinese map.
  int MapChineseFont(int font) const;
};

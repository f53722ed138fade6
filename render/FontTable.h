// One font table: FontEntry records in ascending name order, each with its width ratio and,
// once measured, the advances of its ASCII characters.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "render/FontEntry.h"

class FontTable {
 public:
  /// The advances of codes 0-127 at a font height of 128, the side offsets (all 0 here)
  /// and the widest digit.
  struct Widths {
    std::array<std::uint8_t, 128> width{};
    std::array<std::uint8_t, 128> offset{};
    std::uint8_t widestDigit = 0;
  };

  int Count() const { return static_cast<int>(entries.size()); }
  bool IsValid(int index) const { return index >= 0 && index < Count(); }
  /// The entries in order; null when there are none.
  const FontEntry* Entries() const { return entries.empty() ? nullptr : entries.data(); }
  const FontEntry& Entry(int index) const { return entries[index]; }
  /// The face name; the empty text for an index outside the table.
  const char* Name(int index) const;
  /// 64 for an index outside the table.
  std::uint8_t Ratio(int index) const;

  void Clear();
  void Reserve(int count);
  /// Inserts before the first entry whose name compares greater, so that equal names keep
  /// the order they came in; returns the position.
  int Insert(const FontEntry& entry, std::uint8_t ratio);

  /// The first entry whose name holds the text (and not `without`, when given); -1 for none.
  int FindFirst(const char* text, const char* without = nullptr) const;
  /// The last such entry; -1 for none.
  int FindLast(const char* text, const char* without = nullptr) const;
  /// The entry of that very name: the last of several, unless one of them also has the
  /// character set, family and pitch of `like`; -1 for none.
  int FindSameName(const FontEntry& like) const;

  /// The measured widths of an entry; null until measured and for an index outside.
  const Widths* GetWidths(int index) const;
  void SetWidths(int index, const Widths& widths);

 private:
  bool Holds(int index, const char* text, const char* without) const;

  std::vector<FontEntry> entries;
  std::vector<std::uint8_t> ratios;
  std::vector<std::unique_ptr<Widths>> widths;
};

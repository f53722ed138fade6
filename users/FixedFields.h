// The text fields of a fixed-layout record: each field a zero-terminated Big5 text inside
// its width, stored one after the other at full width. A text that does not fit is cut to
// width - 1 bytes on a character boundary, so every stored field keeps its terminator.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class BaseFileIO;

class FixedFields {
 public:
  /// One empty text per width; the widths must outlive the object (a static table).
  explicit FixedFields(std::span<const std::uint16_t> widths);

  std::size_t GetCount() const { return widths.size(); }
  /// The bytes of the whole record: the sum of the widths.
  std::int32_t RecordSize() const;

  /// Takes the text (null reads as empty), cut to the field.
  void Set(std::size_t index, const char* text);
  const std::string& Get(std::size_t index) const { return texts[index]; }
  /// Copies the text with its terminator into a buffer at least as wide as the field.
  void CopyOut(std::size_t index, char* out) const;

  /// Every field at its full width, zero-filled after the text.
  [[nodiscard]] bool Write(BaseFileIO& stream) const;
  /// Reads every field, each up to its first zero byte. False when the stream delivered
  /// fewer bytes than the record holds (the fields read so far keep their texts).
  [[nodiscard]] bool Read(BaseFileIO& stream);

  bool operator==(const FixedFields& other) const { return texts == other.texts; }

 private:
  std::span<const std::uint16_t> widths;
  std::vector<std::string> texts;
};

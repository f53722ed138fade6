// One phrase of a phrase dictionary: its Big5 text and the usage counter that the phrase
// picker raises on every pick. In a dictionary file the text is stored scrambled with a
// keystream seeded by the counter.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"

class BaseFileIO;

class DictionWord : public Object {
 public:
  /// The longest phrase text in bytes.
  static constexpr int kMaxText = 255;

  /// A copy of the text (cut as SetText cuts it); a null text gives a phrase without text.
  /// The counter starts at 0.
  explicit DictionWord(const char* text = nullptr);

  /// Replaces the text, cut to kMaxText bytes on a character boundary: a longer text could
  /// not be read back from the file. A null text gives the empty text.
  [[nodiscard]] bool SetText(const char* text);
  /// The text; null only for a phrase made without one and not read since.
  const char* GetText() const { return hasText ? text.c_str() : nullptr; }
  void SetCount(std::int32_t value) { count = value; }
  std::int32_t GetCount() const { return count; }

  /// One phrase record of a dictionary file of the given version: the counter, from version
  /// 257 on the text length (int16), then the scrambled text; versions up to 256 store every
  /// text in 40 bytes. A length outside 0..255 posts ERR_BAD_DATA "詞庫"; a short read fails
  /// with the stream's error.
  [[nodiscard]] bool Read(BaseFileIO& stream, int version);
  /// The fewest bytes that a phrase record of that version takes.
  static std::int32_t LeastRecordSize(int version);
  /// The record as version 257 stores it; the phrase's own text is not changed.
  [[nodiscard]] bool Write(BaseFileIO& stream) const;

  /// One line of the text form: at most 249 bytes, cut on a character boundary, the line
  /// end removed. False when no line can be read.
  [[nodiscard]] bool ReadText(BaseFileIO& stream);
  /// The text and CR LF.
  [[nodiscard]] bool WriteText(BaseFileIO& stream) const;

 private:
  std::string text;
  bool hasText = false;
  std::int32_t count = 0;
};

// A word of a text along a figure's path: the base word with where the layout put its centre
// along the path and across it, and its small-character alignment.
#pragma once

#include <cstdint>

#include "text/BaseWord.h"

class LineTextWord : public BaseWord {
 public:
  /// Small-character alignments: top, middle, bottom.
  static constexpr int kTop = 0;
  static constexpr int kMiddle = 1;
  static constexpr int kBottom = 2;
  /// Bytes before the base record.
  static constexpr int kRecordHead = 2;

  LineTextWord(int code, std::uint32_t color, int font, int size, int scale, int style,
               int direction, std::uint32_t backColor, Object* object, int smallAlign);
  /// The base attributes of the source with the given code; the small alignment of a word
  /// along a path, else the middle one.
  LineTextWord(int code, const BaseWord& source);

  /// A reserved byte and the small alignment, both summed, then the base record. An
  /// alignment out of range takes the middle one.
  [[nodiscard]] bool Read(BaseFileIO& stream, std::int32_t& checksum,
                          const TextReadContext& context) override;
  [[nodiscard]] bool Write(BaseFileIO& stream, std::int32_t& checksum) const override;

  /// Distance of the centre from the start of the text along the path.
  int GetPathOffset() const { return pathOffset; }
  void SetPathOffset(int value) { pathOffset = static_cast<std::int16_t>(value); }
  /// Distance across the path, positive toward its right-hand normal.
  int GetNormalOffset() const { return normalOffset; }
  void SetNormalOffset(int value) { normalOffset = static_cast<std::int16_t>(value); }
  int GetSmallAlign() const { return smallAlign; }
  void SetSmallAlign(int value);

 private:
  std::int16_t pathOffset = 0;
  std::int16_t normalOffset = 0;
  std::uint8_t reserved = 0;
  std::uint8_t smallAlign = kMiddle;
};

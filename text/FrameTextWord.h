// A word of a frame text: the base word with the paragraph settings it belongs to (line and
// small-character alignment, three indents), its line offset, and the marks the block editing
// and the layout leave on it.
#pragma once

#include <cstdint>

#include "text/BaseWord.h"

class FrameTextWord : public BaseWord {
 public:
  // Marks.
  static constexpr std::uint8_t kBlockStart = 0x01;    ///< first word of a multi-line block
  static constexpr std::uint8_t kLineStart = 0x02;     ///< first word of a laid-out line
  static constexpr std::uint8_t kSegmentStart = 0x04;  ///< first word of a line or sub-line
  static constexpr std::uint8_t kInBlock = 0x08;       ///< inside a multi-line block
  static constexpr std::uint8_t kGenerated = 0x10;     ///< added by the layout
  // Line offsets.
  static constexpr int kNoOffset = 0;
  static constexpr int kRaised = 1;
  static constexpr int kLowered = 2;
  /// Line alignments 0-5; words inside a multi-line block carry kDistribute.
  static constexpr int kJustify = 0;
  static constexpr int kJustifyGrid = 1;
  static constexpr int kRagged = 2;
  static constexpr int kAlignEnd = 3;
  static constexpr int kCentred = 4;
  static constexpr int kDistribute = 5;
  static constexpr int kLastLineAlign = 5;
  /// Small-character alignments: top, middle, bottom.
  static constexpr int kLastSmallAlign = 2;
  static constexpr int kDefaultSmallAlign = 1;
  /// Bytes before the base record, and before the position older texts lack.
  static constexpr int kRecordHead = 14;
  static constexpr int kOldRecordHead = 10;

  /// Marks 0, line alignment kRagged, indents 0.
  FrameTextWord(int code, std::uint32_t color, int font, int size, int scale, int style,
                int direction, std::uint32_t backColor, Object* object, int lineOffset,
                int smallAlign);
  /// A blank word, every field at its initial value, for Read to fill.
  FrameTextWord() = default;
  /// The base attributes of the source with the given code; from a frame word also its marks,
  /// line offset, alignments and indents, from any other word the defaults (no offset, middle
  /// small alignment).
  FrameTextWord(int code, const BaseWord& source);

  /// Reads the frame fields, then the base record. An alignment outside its range takes the
  /// default. The position is stored from text version 263 on, older records place the word
  /// at 0, 0.
  [[nodiscard]] bool Read(BaseFileIO& stream, std::int32_t& checksum,
                          const TextReadContext& context) override;
  [[nodiscard]] bool Write(BaseFileIO& stream, std::int32_t& checksum) const override;
  FrameTextWord* AsFrameTextWord() override { return this; }
  const FrameTextWord* AsFrameTextWord() const override { return this; }

  int GetMarks() const { return marks; }
  void SetMarks(int value) { marks = static_cast<std::uint8_t>(value); }
  bool HasMark(std::uint8_t mark) const { return (marks & mark) != 0; }
  void SetMark(std::uint8_t mark, bool on) {
    marks = static_cast<std::uint8_t>(on ? marks | mark : marks & ~mark);
  }
  int GetLineOffset() const { return lineOffset; }
  void SetLineOffset(int value) { lineOffset = static_cast<std::uint8_t>(value); }
  int GetLineAlign() const { return align & 0x0F; }
  void SetLineAlign(int value) {
    align = static_cast<std::uint8_t>((align & 0xF0) | (value & 0x0F));
  }
  int GetSmallAlign() const { return align >> 4; }
  void SetSmallAlign(int value) {
    align = static_cast<std::uint8_t>((align & 0x0F) | (value & 0x0F) << 4);
  }
  int GetFirstIndent() const { return firstIndent; }
  int GetStartIndent() const { return startIndent; }
  int GetEndIndent() const { return endIndent; }
  void SetIndents(int first, int start, int end) {
    firstIndent = static_cast<std::int8_t>(first);
    startIndent = static_cast<std::int8_t>(start);
    endIndent = static_cast<std::int8_t>(end);
  }

 private:
  /// Takes the frame fields of a frame word.
  void CopyFrameFields(const FrameTextWord& source);
  /// Puts the frame fields in front of the base record and adds them to the checksum.
  void PutHead(unsigned char* p, std::int32_t& checksum) const;
  struct Head;
  /// Takes the frame fields read.
  void Keep(const Head& head);

  std::uint8_t marks = 0;
  std::uint8_t lineOffset = 0;
  std::uint8_t align = kRagged | kDefaultSmallAlign << 4;
  std::int8_t firstIndent = 0;
  std::int8_t startIndent = 0;
  std::int8_t endIndent = 0;
};

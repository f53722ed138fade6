// A text laid along a figure's path, as in a seal-like arc of characters: its words follow
// one another along the path, each turned by the path's direction at its point, with
// optional gaps before and after, spacing, alignment along the path, sizes, scales and angles
// graded from the first to the last character, and four ways of turning the characters. The
// figure owns the text and lays it out after changes; positions, current sizes, scales and
// rotations are those of the last layout.
#pragma once

#include <cstdint>

#include "text/BaseTextStream.h"

class FontData;
class GroupGraph;
class LineTextWord;

class LineText : public BaseTextStream {
 public:
  /// Flags: single-byte characters keep running along the path in vertical directions;
  /// sizes graded from the first to the last character; scales graded likewise.
  static constexpr std::uint8_t kTurnEnglish = 0x01;
  static constexpr std::uint8_t kGradualSize = 0x02;
  static constexpr std::uint8_t kGradualScale = 0x04;
  /// Alignments along the path; other values start at the beginning.
  static constexpr int kAlignEnd = 3;
  static constexpr int kAlignCentre = 4;
  static constexpr int kAlignDistribute = 5;
  /// Rotation modes: along the path, each character's own angle, the path plus the own
  /// angle, angles graded from the first to the last character.
  static constexpr int kAlongPath = 0;
  static constexpr int kOwnAngle = 1;
  static constexpr int kPathPlusOwn = 2;
  static constexpr int kGradualAngle = 3;
  /// A hit-test miss farther than this from the last word places the caret after the text.
  static constexpr int kPastEndDistance = 50;

  explicit LineText(GroupGraph* path);

  void SetGraph(GroupGraph* path) { graph = path; }
  GroupGraph* GetGraph() const { return graph; }
  /// Directions 2 to 4 run vertically.
  bool IsHorizontal() const { return direction < 2 || direction > 4; }
  /// Directions 1 and 4 run from the end of the path backward.
  bool IsBackward() const { return direction == 1 || direction == 4; }

  [[nodiscard]] BaseWord* NewWordCopy(const BaseWord& source) override;
  /// A word with the text's default small alignment.
  [[nodiscard]] BaseWord* NewWord(int code, std::uint32_t color, int font, int size, int scale,
                                  int style, int direction, std::uint32_t backColor, Object* object,
                                  int blockAttr, int shade, std::uint32_t shadeColor) override;

  // Settings. Each setter but SetSmallAlign invalidates the whole layout.
  void SetDirection(int value);
  int GetDirection() const { return direction; }
  void SetLineAlign(int value);
  int GetLineAlign() const { return align; }
  void SetCharSpacing(int value);
  int GetCharSpacing() const { return charSpacing; }
  void SetTurnEnglish(bool on) { SetFlag(kTurnEnglish, on); }
  bool GetTurnEnglish() const { return (pathFlags & kTurnEnglish) != 0; }
  void SetGradualSize(bool on) { SetFlag(kGradualSize, on); }
  bool GetGradualSize() const { return (pathFlags & kGradualSize) != 0; }
  void SetGradualScale(bool on) { SetFlag(kGradualScale, on); }
  bool GetGradualScale() const { return (pathFlags & kGradualScale) != 0; }
  void SetLeadCount(int value);
  int GetLeadCount() const { return leadCount; }
  void SetTailCount(int value);
  int GetTailCount() const { return tailCount; }
  void SetRotationMode(int value);
  int GetRotationMode() const { return rotationMode; }
  /// The small alignment of new words only.
  void SetSmallAlign(int value) { smallAlign = static_cast<std::uint8_t>(value); }
  int GetSmallAlign() const { return smallAlign; }
  /// Sets the selected words' small alignment, invalidating from the selection's start.
  void SetSelectionSmallAlign(int value);

  /// The words and every setting of another text along a path.
  [[nodiscard]] bool CopyFrom(const BaseTextStream& other) override;
  /// Direction, alignment, small-character alignment, spacing, lead and tail gaps, flags and
  /// rotation mode, each added to the sum, then the stream's own format.
  [[nodiscard]] bool WriteFormat(BaseFileIO& stream, std::int32_t& checksum) const override;
  [[nodiscard]] bool ReadFormat(BaseFileIO& stream, std::int32_t& checksum,
                                const TextReadContext& context) override;

  // --- layout (LineTextLayout.cpp) ---------------------------------------------------------
  /// The side offset of a word, its advance across the path and along it.
  int GetWordAdvance(const BaseWord& word, int& cross, int& along, FontData* fonts) const;
  /// Grades the current sizes, scales and angles, and gives each word its offsets along and
  /// across the path; the length of the text along the path.
  int MeasureWords(FontData* fonts);
  /// Places the words along the figure's path; the number of words.
  std::int32_t LayoutAlongPath(FontData* fonts);
  // --- end of layout -------------------------------------------------------------------------

  // --- caret (LineTextCursor.cpp) ----------------------------------------------------------
  /// The caret index after a cursor key, clamped to 0..count.
  std::int32_t MoveCursor(int key, std::int32_t index);
  /// The caret square of side `size` centred on the path where the word at the index stands,
  /// or just past the last word.
  void GetCaretPosition(std::int32_t index, int size, int& x, int& y, int& w, int& h);
  /// The word whose turned cell holds the point, else the nearest by the midpoints of the
  /// cells' edges (the later on a tie); the word count when the nearest is the last word and
  /// farther than kPastEndDistance.
  std::int32_t HitTest(int x, int y, std::int32_t first, std::int32_t last, FontData* fonts,
                       int* distance) override;
  // --- end of caret --------------------------------------------------------------------------

  /// The punctuation of first..last in the forms of the text's direction; the first changed
  /// index or -1.
  std::int32_t ConvertPunctuationForDirection(std::int32_t first, std::int32_t last);

 private:
  void SetFlag(std::uint8_t flag, bool on);
  LineTextWord* PathWord(std::int32_t index);
  /// Where along the path the word at this offset from the text's start stands, by the
  /// leading gap of the last layout and the direction.
  int PathPosition(int offset) const;
  /// The path point of a word's centre, moved across by its normal offset, and the path's
  /// direction angle there.
  void WordCentre(const LineTextWord& word, double& x, double& y, int& angle) const;
  /// The box of the word's turned cell, and the cell's font width beyond its character's.
  static void TurnedCell(const BaseWord& word, FontData* fonts, int& width, int& height,
                         int& extra);
  /// Spreads the spare length of the path by the alignment.
  void AlignAlongPath(int spare);

  std::int8_t leadCount = 0;
  std::int8_t tailCount = 0;
  std::int16_t charSpacing = 2;
  GroupGraph* graph;
  std::uint8_t pathFlags = kTurnEnglish;
  std::uint8_t direction = 0;
  std::uint8_t align = 2;
  std::uint8_t smallAlign = 1;
  std::uint8_t rotationMode = kAlongPath;
  /// The leading gap the last layout used.
  int layoutLead = 0;
};

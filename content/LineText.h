// The text laid along a figure's path, as far as a figure uses it: its settings and their
// format record, copying, drawing and the word services of the stream. The text along the
// path is not laid out yet: LayoutAlongPath places no word, and a figure record that holds
// text words is refused by the figure's reader.
#pragma once

#include <cstdint>

#include "text/BaseTextStream.h"

class FontData;
class GroupGraph;

class LineText : public BaseTextStream {
 public:
  explicit LineText(GroupGraph* path);

  void SetGraph(GroupGraph* path) { graph = path; }
  GroupGraph* GetGraph() const { return graph; }
  /// Directions 2 to 4 run vertically.
  bool IsHorizontal() const { return direction < 2 || direction > 4; }

  /// The words and every setting of another text along a path.
  [[nodiscard]] bool CopyFrom(const BaseTextStream& other) override;
  /// Direction, alignment, small-character alignment, spacing, lead and tail gaps, flags and
  /// rotation mode, each added to the sum, then the stream's own format.
  [[nodiscard]] bool WriteFormat(BaseFileIO& stream, std::int32_t& checksum) const override;
  [[nodiscard]] bool ReadFormat(BaseFileIO& stream, std::int32_t& checksum,
                                const TextReadContext& context) override;

  /// Places the words along the figure's path; the number of words.
  std::int32_t LayoutAlongPath(FontData* fonts);
  /// The punctuation of first..last in the forms of the text's direction; the first changed
  /// index or -1.
  std::int32_t ConvertPunctuationForDirection(std::int32_t first, std::int32_t last);

 private:
  std::int8_t leadCount = 0;
  std::int8_t tailCount = 0;
  std::int16_t charSpacing = 2;
  GroupGraph* graph;
  std::uint8_t pathFlags = 1;
  std::uint8_t direction = 0;
  std::uint8_t align = 2;
  std::uint8_t smallAlign = 1;
  std::uint8_t rotationMode = 0;
};

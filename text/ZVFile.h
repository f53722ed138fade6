// The graph-file element that a text word of code 257 embeds: a page record drawn in the
// word's cell. Only what a word asks of it is here. Its record is not read yet: the reader
// refuses every record (error 17), so a word holding one is refused, never misread, and the
// writer writes nothing that could not be read back.
#pragma once

#include <cstdint>

#include "base/Object.h"

class BaseFileIO;
class GDI;

class ZVFile : public Object {
 public:
  ZVFile() = default;

  /// Takes the other element's contents; false when they cannot be copied.
  bool CopyFrom(const ZVFile& other);

  void SetPosition(int left, int top);
  void SetSize(int width, int height);
  /// Draws the element offset by (dx, dy).
  bool Draw(GDI& gdi, int dx, int dy);

  /// The element record inside a document of that graph-file version; false (nothing
  /// written) while records cannot be read back.
  [[nodiscard]] bool WriteToDocument(BaseFileIO& stream, int version);
  /// The element record; font indexes map through the two maps (low 16 bits of each entry)
  /// when both are given. Refuses every record with error 17 ("圖檔").
  [[nodiscard]] bool ReadFromDocument(BaseFileIO& stream, int chineseFontCount,
                                      const std::uint32_t* chineseFontMap, int englishFontCount,
                                      const std::uint32_t* englishFontMap, int version, bool paste);

 private:
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
};

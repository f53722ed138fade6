// Reads a page-record file record by record: the header with both font tables, then each
// record's opcode, its arguments in the layout of the file's version (missing trailing ones
// read as 0) and its data block.
#pragma once

#include <cstdint>
#include <vector>

#include "render/FontEntry.h"

class BaseFileIO;

class ZVRecordReader {
 public:
  static constexpr int kMaxArgs = 14;
  static constexpr int kMaxPalette = 256;

  explicit ZVRecordReader(BaseFileIO& stream) : stream(stream) {}

  /// The header and both font tables at the stream's position. False with error 11 (graph
  /// file) for a wrong magic, a version above the newest or a short header.
  bool ReadHeader();
  /// The next record. False at the end record, and with error 11 when the stream ends first
  /// or a data block does not fit in what remains.
  bool Next();

  int GetVersion() const { return version; }
  void GetBox(int& x, int& y, int& width, int& height) const;
  const std::vector<FontEntry>& GetChineseFonts() const { return chineseFonts; }
  const std::vector<FontEntry>& GetAllFonts() const { return allFonts; }

  int Opcode() const { return opcode; }
  /// Argument i of the current record in the newest layout.
  int Arg(int i) const { return i >= 0 && i < kMaxArgs ? args[i] : 0; }
  /// The image record's palette (red, green, blue per entry).
  const std::vector<std::uint8_t>& Palette() const { return palette; }
  /// The data block: the image rows, the object's storage or a data record's bytes.
  const std::vector<std::uint8_t>& Data() const { return data; }

 private:
  bool Fail();
  bool ReadFonts(std::vector<FontEntry>& fonts, int count);
  /// An int32 size and that many bytes; the size must fit in what remains.
  bool ReadBlock(std::vector<std::uint8_t>& block, std::int32_t size);
  bool ReadImageData();

  BaseFileIO& stream;
  int version = 0;
  int boxX = 0;
  int boxY = 0;
  int boxWidth = 0;
  int boxHeight = 0;
  std::vector<FontEntry> chineseFonts;
  std::vector<FontEntry> allFonts;
  int opcode = 0;
  int args[kMaxArgs] = {};
  std::vector<std::uint8_t> palette;
  std::vector<std::uint8_t> data;
};

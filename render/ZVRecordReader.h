// Reads a page-record file record by record: the header with both font tables, then each
// record's opcode, its arguments in the layout of the file's version (missing trailing ones
// read as 0) and its data block. Also reads the body a graph-file element keeps in memory:
// the newest layout, with an extra font index after the nine values of a font record.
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

  /// The magic and the version. False with error 11 (graph file) for a wrong magic or a
  /// version below the oldest, error 30 for a version above the newest. The old version is
  /// accepted here: its header and records have another form (GetVersion tells).
  bool ReadSignature();
  /// The box and both font tables after the signature; false with error 11 when short.
  bool ReadBoxAndFonts();
  /// Both of the above; the old version is refused (error 11).
  bool ReadHeader();
  /// Records in that version's layout from here on, without a header.
  void SetVersion(int recordVersion) { version = recordVersion; }
  /// Font records carry a tenth value: the layout of an element's body.
  void SetBodyLayout(bool flag) { bodyLayout = flag; }
  /// Reads no further than that many bytes from the current position.
  void SetLimit(std::int32_t bytes);

  /// The next record. False at the end record (Ended), and with error 17 (graph file) when
  /// the bytes end first, a record is cut, a data block does not fit in what remains, or an
  /// image record's palette count or raster size does not agree with its type and size.
  bool Next();
  bool Ended() const { return ended; }

  int GetVersion() const { return version; }
  void GetBox(int& x, int& y, int& width, int& height) const;
  const std::vector<FontEntry>& GetChineseFonts() const { return chineseFonts; }
  const std::vector<FontEntry>& GetAllFonts() const { return allFonts; }

  int Opcode() const { return opcode; }
  /// Argument i of the current record in the newest layout.
  int Arg(int i) const { return i >= 0 && i < kMaxArgs ? args[i] : 0; }
  void SetArg(int i, int value) {
    if (i >= 0 && i < kMaxArgs) args[i] = value;
  }
  /// How many arguments the current record holds in the newest layout (the body layout's
  /// font record: ten).
  int ArgCount() const;
  /// The image record's palette (red, green, blue per entry).
  const std::vector<std::uint8_t>& Palette() const { return palette; }
  /// The data block: the image rows, the object's storage or a data record's bytes.
  const std::vector<std::uint8_t>& Data() const { return data; }

  /// The current record with its first `count` arguments, as `Write` puts it.
  std::int32_t RecordSize(int count) const;
  /// Writes the current record (the end record after Ended) with its first `count`
  /// arguments, its palette and its data block; false when a write fails.
  bool Write(BaseFileIO& out, int count) const;

 private:
  bool Fail(int code);
  bool BadRecord();
  std::int32_t Remaining();
  bool ReadFonts(std::vector<FontEntry>& fonts, int count);
  /// An int32 size and that many bytes; the size must fit in what remains.
  bool ReadBlock(std::vector<std::uint8_t>& block, std::int32_t size);
  bool ReadImageData();
  bool HasData() const;

  BaseFileIO& stream;
  int version = 0;
  bool bodyLayout = false;
  bool ended = false;
  std::int64_t limitEnd = -1;  // stream position past which nothing is read; -1: none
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

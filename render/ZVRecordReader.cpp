#include "render/ZVRecordReader.h"

#include <algorithm>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "render/ZVRecord.h"

bool ZVRecordReader::Fail() {
  PostError(ERR_BAD_FORMAT, GraphFileTypeName());
  return false;
}

bool ZVRecordReader::ReadHeader() {
  if (stream.GetRemaining() < zvrecord::kHeaderSize + 4) return Fail();
  char magic[2] = {};
  if (stream.Read(magic, 2) != 2 || magic[0] != zvrecord::kMagic[0] ||
      magic[1] != zvrecord::kMagic[1]) {
    return Fail();
  }
  version = stream.ReadShort();
  if (version > zvrecord::kVersion) return Fail();
  boxWidth = stream.ReadShort();
  boxHeight = stream.ReadShort();
  boxX = stream.ReadShort();
  boxY = stream.ReadShort();
  static_cast<void>(stream.ReadLong());  // reserved
  const int chineseCount = stream.ReadShort();
  const int allCount = stream.ReadShort();
  return ReadFonts(chineseFonts, chineseCount) && ReadFonts(allFonts, allCount);
}

void ZVRecordReader::GetBox(int& x, int& y, int& width, int& height) const {
  x = boxX;
  y = boxY;
  width = boxWidth;
  height = boxHeight;
}

bool ZVRecordReader::ReadFonts(std::vector<FontEntry>& fonts, int count) {
  if (count < 0 || count > stream.GetRemaining() / FontEntry::kSize) return Fail();
  fonts.assign(static_cast<std::size_t>(count), FontEntry{});
  for (FontEntry& entry : fonts) {
    if (!entry.Read(stream)) return Fail();
  }
  return true;
}

bool ZVRecordReader::ReadBlock(std::vector<std::uint8_t>& block, std::int32_t size) {
  if (size < 0 || size > stream.GetRemaining()) return Fail();
  block.resize(static_cast<std::size_t>(size));
  return size == 0 || stream.Read(block.data(), size) == size || Fail();
}

bool ZVRecordReader::ReadImageData() {
  if (stream.GetRemaining() < 2) return Fail();
  const int count = stream.ReadShort();
  if (count < 0 || count > kMaxPalette) return Fail();
  if (!ReadBlock(palette, 3 * count)) return false;
  if (stream.GetRemaining() < 4) return Fail();
  return ReadBlock(data, stream.ReadLong());
}

bool ZVRecordReader::Next() {
  std::fill(std::begin(args), std::end(args), 0);
  palette.clear();
  data.clear();
  if (stream.GetRemaining() < 2) return Fail();
  opcode = stream.ReadShort();
  if (opcode == zvrecord::kEnd) return false;
  const int count = ZVRecordArgCount(opcode, version);
  if (stream.GetRemaining() < 2 * count) return Fail();
  for (int i = 0; i < count; ++i) args[i] = stream.ReadShort();
  switch (opcode) {
    case zvrecord::kImage:
      return ReadImageData();
    case zvrecord::kObject:
    case zvrecord::kData:
      if (stream.GetRemaining() < 4) return Fail();
      return ReadBlock(data, stream.ReadLong());
    default:
      return true;
  }
}

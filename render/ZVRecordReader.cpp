/*
 * Walks a page-record stream forward, checking every count and size against the bytes left before
 * reading what it covers. The header calls come first, or SetVersion for a body without one,
 * because the version decides how many arguments Next reads. Next then replaces the arguments,
 * palette and data of the record before it, and RecordSize and Write work on that current record.
 * Failures are posted as errors and returned as false.
 */
#include "render/ZVRecordReader.h"

#include <algorithm>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "render/ImagePixels.h"
#include "render/ZVRecord.h"

namespace {

constexpr int kBodyFontArgs = 10;

}  // namespace

bool ZVRecordReader::Fail(int code) {
  PostError(code, code == ERR_NEWER_VERSION ? nullptr : GraphFileTypeName());
  return false;
}

bool ZVRecordReader::BadRecord() { return Fail(ERR_BAD_DATA); }

void ZVRecordReader::SetLimit(std::int32_t bytes) {
  // The sum is made in 64 bits so that a large limit cannot overflow, and a negative one counts as
  // 0.
  limitEnd = std::int64_t{stream.Tell()} + std::max<std::int32_t>(bytes, 0);
}

std::int32_t ZVRecordReader::Remaining() {
  const std::int32_t left = stream.GetRemaining();
  if (limitEnd < 0) return left;
  const std::int64_t allowed = std::max<std::int64_t>(limitEnd - stream.Tell(), 0);
  // The smaller of the file's rest and the limit's rest: with 100 bytes left in the file and 40 to
  // the limit, 40. It never exceeds left, so the cast is lossless.
  return static_cast<std::int32_t>(std::min<std::int64_t>(left, allowed));
}

bool ZVRecordReader::ReadSignature() {
  if (Remaining() < 4) return Fail(ERR_BAD_FORMAT);
  char magic[2] = {};
  if (stream.Read(magic, 2) != 2 || magic[0] != zvrecord::kMagic[0] ||
      magic[1] != zvrecord::kMagic[1]) {
    return Fail(ERR_BAD_FORMAT);
  }
  version = stream.ReadShort();
  if (version > zvrecord::kVersion) return Fail(ERR_NEWER_VERSION);
  if (version < zvrecord::kOldVersion) return Fail(ERR_BAD_FORMAT);
  return true;
}

bool ZVRecordReader::ReadBoxAndFonts() {
  if (Remaining() < zvrecord::kHeaderSize) return Fail(ERR_BAD_FORMAT);
  boxWidth = stream.ReadShort();
  boxHeight = stream.ReadShort();
  boxX = stream.ReadShort();
  boxY = stream.ReadShort();
  static_cast<void>(stream.ReadLong());  // reserved
  const int chineseCount = stream.ReadShort();
  const int allCount = stream.ReadShort();
  return ReadFonts(chineseFonts, chineseCount) && ReadFonts(allFonts, allCount);
}

bool ZVRecordReader::ReadHeader() {
  if (!ReadSignature()) return false;
  if (version == zvrecord::kOldVersion) return Fail(ERR_BAD_FORMAT);
  return ReadBoxAndFonts();
}

void ZVRecordReader::GetBox(int& x, int& y, int& width, int& height) const {
  x = boxX;
  y = boxY;
  width = boxWidth;
  height = boxHeight;
}

bool ZVRecordReader::ReadFonts(std::vector<FontEntry>& fonts, int count) {
  // Dividing what remains, rather than multiplying the count, avoids overflow and bounds the
  // allocation below by the real file size.
  if (count < 0 || count > Remaining() / FontEntry::kSize) return Fail(ERR_BAD_FORMAT);
  fonts.assign(static_cast<std::size_t>(count), FontEntry{});
  for (FontEntry& entry : fonts) {
    if (!entry.Read(stream)) return Fail(ERR_BAD_FORMAT);
  }
  return true;
}

bool ZVRecordReader::ReadBlock(std::vector<std::uint8_t>& block, std::int32_t size) {
  if (size < 0 || size > Remaining()) return BadRecord();
  block.resize(static_cast<std::size_t>(size));
  return size == 0 || stream.Read(block.data(), size) == size || BadRecord();
}

// The rows are read later as rows × row bytes of the record's type and width: a raster of
// any other size, or of no rows, is refused here rather than misread there.
bool ZVRecordReader::ReadImageData() {
  if (Remaining() < 2) return BadRecord();
  const int count = stream.ReadShort();
  if (count < 0 || count > kMaxPalette) return BadRecord();
  if (!ReadBlock(palette, 3 * count)) return false;
  if (Remaining() < 4) return BadRecord();
  const std::int32_t size = stream.ReadLong();
  const int type = args[5];
  const int width = args[6];
  const int rows = args[7];
  if (type < 0 || type > 4 || width < 0 || rows <= 0 ||
      std::int64_t{RowBytesFor(type, width)} * rows != size) {
    return BadRecord();
  }
  return ReadBlock(data, size);
}

int ZVRecordReader::ArgCount() const {
  if (bodyLayout && opcode == zvrecord::kFont) return kBodyFontArgs;
  // Uses the newest version, not the file's: a line record from version 352 is read with 8
  // arguments but counted as 10, the last two being 0, so writing that many upgrades it.
  return ZVRecordArgCount(opcode);
}

bool ZVRecordReader::Next() {
  // Cleared before the end test, so nothing of the previous record shows through in arguments an
  // older version lacks, nor after the end.
  std::fill(std::begin(args), std::end(args), 0);
  palette.clear();
  data.clear();
  // After the end record further calls return false without an error; running out of bytes before
  // it is bad data.
  if (ended || Remaining() < 2) return ended ? false : BadRecord();
  opcode = stream.ReadShort();
  if (opcode == zvrecord::kEnd) {
    ended = true;
    return false;
  }
  const int count =
      bodyLayout && opcode == zvrecord::kFont ? kBodyFontArgs : ZVRecordArgCount(opcode, version);
  if (Remaining() < 2 * count) return BadRecord();
  for (int i = 0; i < count; ++i) args[i] = stream.ReadShort();
  switch (opcode) {
    case zvrecord::kImage:
      return ReadImageData();
    case zvrecord::kObject:
    case zvrecord::kData:
      if (Remaining() < 4) return BadRecord();
      // The size is read before ReadBlock looks at what remains, so its own four bytes are not
      // counted as room for the block.
      return ReadBlock(data, stream.ReadLong());
    default:
      return true;
  }
}

bool ZVRecordReader::HasData() const {
  return !ended &&
         (opcode == zvrecord::kImage || opcode == zvrecord::kObject || opcode == zvrecord::kData);
}

std::int32_t ZVRecordReader::RecordSize(int count) const {
  if (ended) return 2;
  // Must add up to what Write puts out: an image with 9 arguments, 2 palette entries and 100 data
  // bytes takes 2 + 18 + 2 + 6 + 4 + 100 = 132.
  std::int32_t size = 2 + 2 * count;
  if (opcode == zvrecord::kImage) size += 2 + static_cast<std::int32_t>(palette.size());
  if (HasData()) size += 4 + static_cast<std::int32_t>(data.size());
  return size;
}

bool ZVRecordReader::Write(BaseFileIO& out, int count) const {
  if (ended) return out.WriteShort(zvrecord::kEnd);
  if (!out.WriteShort(static_cast<std::int16_t>(opcode))) return false;
  for (int i = 0; i < count && i < kMaxArgs; ++i) {
    if (!out.WriteShort(static_cast<std::int16_t>(args[i]))) return false;
  }
  if (opcode == zvrecord::kImage) {
    const auto n = static_cast<std::int32_t>(palette.size());
    // The file stores palette entries, not bytes, so 6 bytes are written as a count of 2.
    if (!out.WriteShort(static_cast<std::int16_t>(n / 3)) ||
        (n > 0 && !out.Write(palette.data(), n))) {
      return false;
    }
  }
  if (!HasData()) return true;
  const auto n = static_cast<std::int32_t>(data.size());
  return out.WriteLong(n) && (n == 0 || out.Write(data.data(), n));
}

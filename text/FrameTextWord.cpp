// The frame word's fields and its record: the frame fields before the base record.
#include "text/FrameTextWord.h"
#include "base/RunningSum.h"

#include "base/Error.h"
#include "text/RecordBytes.h"
#include "text/TextReadContext.h"
#include "text/WordPool.h"

static_assert(sizeof(FrameTextWord) <= WordPool::kSlotSize, "a frame word takes one pool slot");

namespace {

/// The part of the record the checksum covers (the small alignment is not summed).
std::uint16_t FieldSum(int marks, int lineOffset, int lineAlign, int first, int start, int end,
                       int x, int y) {
  return static_cast<std::uint16_t>(marks + lineOffset + lineAlign + first + start + end + x + y);
}

}  // namespace

FrameTextWord::FrameTextWord(int code, std::uint32_t color, int font, int size, int scale,
                             int style, int direction, std::uint32_t backColor, Object* object,
                             int lineOffset, int smallAlign)
    : BaseWord(code, color, font, size, scale, style, direction, backColor, object),
      lineOffset(static_cast<std::uint8_t>(lineOffset)) {
  SetSmallAlign(smallAlign);
}

FrameTextWord::FrameTextWord(int code, const BaseWord& source) : BaseWord(code, source) {
  if (const auto* frameWord = dynamic_cast<const FrameTextWord*>(&source))
    CopyFrameFields(*frameWord);
}

void FrameTextWord::CopyFrameFields(const FrameTextWord& source) {
  marks = source.marks;
  lineOffset = source.lineOffset;
  align = source.align;
  firstIndent = source.firstIndent;
  startIndent = source.startIndent;
  endIndent = source.endIndent;
}

bool FrameTextWord::Write(BaseFileIO& stream, std::int32_t& checksum) const {
  int x = 0, y = 0;
  GetPosition(x, y);
  RecordBytes record(stream);
  unsigned char* p = record.Extend(kRecordHead);
  p[0] = marks;
  p[1] = static_cast<unsigned char>(GetLineAlign());
  p[2] = static_cast<unsigned char>(GetSmallAlign());
  RecordBytes::PutShortAt(p + 3, static_cast<std::uint16_t>(firstIndent));
  RecordBytes::PutShortAt(p + 5, static_cast<std::uint16_t>(startIndent));
  RecordBytes::PutShortAt(p + 7, static_cast<std::uint16_t>(endIndent));
  p[9] = lineOffset;
  RecordBytes::PutShortAt(p + 10, static_cast<std::uint16_t>(x));
  RecordBytes::PutShortAt(p + 12, static_cast<std::uint16_t>(y));
  AddToChecksum(checksum,
                FieldSum(marks, lineOffset, GetLineAlign(), firstIndent, startIndent, endIndent,
                         static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
  return WriteRecord(stream, checksum, record);
}

bool FrameTextWord::Read(BaseFileIO& stream, std::int32_t& checksum,
                         const TextReadContext& context) {
  const bool hasPosition = context.textVersion >= 263;
  // The form byte of the base record comes with the frame fields where it exists.
  const bool hasForm = context.textVersion > TextReadContext::kOldestTextVersion;
  RecordBytes record;
  if (!record.ReadFrom(stream, (hasPosition ? kRecordHead : kOldRecordHead) + (hasForm ? 1 : 0))) {
    PostError(ERR_READ);
    return false;
  }
  RecordBytes::Fields fields = record.TakeApart();
  const std::uint8_t readMarks = fields.Byte();
  const std::uint8_t lineAlign = fields.Byte();
  const std::uint8_t smallAlign = fields.Byte();
  const std::int16_t first = fields.Short();
  const std::int16_t start = fields.Short();
  const std::int16_t end = fields.Short();
  const std::uint8_t offset = fields.Byte();
  const std::int16_t x = hasPosition ? fields.Short() : 0;
  const std::int16_t y = hasPosition ? fields.Short() : 0;
  const int form = hasForm ? fields.Byte() : -1;
  AddToChecksum(checksum, FieldSum(readMarks, offset, lineAlign, first, start, end, x, y));
  if (!ReadRecord(stream, checksum, context, form)) return false;
  marks = readMarks;
  lineOffset = offset;
  // The layout and the cursor index tables by these: a value out of range takes the default.
  align = static_cast<std::uint8_t>(
      (lineAlign <= kLastLineAlign ? lineAlign : kRagged) |
      (smallAlign <= kLastSmallAlign ? smallAlign : kDefaultSmallAlign) << 4);
  SetIndents(first, start, end);
  SetPosition(x, y);
  return true;
}

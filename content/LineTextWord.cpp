/*
 * Extends a base word with a small alignment, stored with a reserved byte ahead of the base word's
 * own record. Write and Read must keep the same order of bytes and of checksum additions.
 * Alignments given as numbers pass through SetSmallAlign, so the layout meets only known values.
 */
#include "content/LineTextWord.h"

#include "base/Error.h"
#include "base/RunningSum.h"
#include "text/RecordBytes.h"

LineTextWord::LineTextWord(int code, std::uint32_t color, int font, int size, int scale, int style,
                           int direction, std::uint32_t backColor, Object* object, int smallAlign)
    : BaseWord(code, color, font, size, scale, style, direction, backColor, object) {
  SetSmallAlign(smallAlign);
}

LineTextWord::LineTextWord(int code, const BaseWord& source) : BaseWord(code, source) {
  // A source of another type leaves the member's initial alignment.
  if (const auto* pathWord = dynamic_cast<const LineTextWord*>(&source))
    smallAlign = pathWord->smallAlign;
}

void LineTextWord::SetSmallAlign(int value) {
  // The layout picks the normal offset by it: a value out of range takes the middle.
  smallAlign = static_cast<std::uint8_t>(value >= kTop && value <= kBottom ? value : kMiddle);
}

bool LineTextWord::Write(BaseFileIO& stream, std::int32_t& checksum) const {
  RecordBytes record(stream);
  record.PutByte(reserved);
  record.PutByte(smallAlign);
  AddToChecksum(checksum, reserved);
  AddToChecksum(checksum, smallAlign);
  return WriteRecord(stream, checksum, record);
}

bool LineTextWord::Read(BaseFileIO& stream, std::int32_t& checksum,
                        const TextReadContext& context) {
  RecordBytes record;
  if (!record.ReadFrom(stream, kRecordHead)) {
    PostError(ERR_READ);
    return false;
  }
  RecordBytes::Fields fields = record.TakeApart();
  // Needed only for the sum; the word's own reserved byte stays unchanged.
  const std::uint8_t readReserved = fields.Byte();
  const std::uint8_t readAlign = fields.Byte();
  AddToChecksum(checksum, readReserved);
  AddToChecksum(checksum, readAlign);
  if (!BaseWord::Read(stream, checksum, context)) return false;
  // Set only once the base part was read. The sum took the raw byte, before an out-of-range value
  // becomes the middle.
  SetSmallAlign(readAlign);
  return true;
}

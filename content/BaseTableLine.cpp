/*
 * Packs a ruling's kind and state bits into one byte and puts that byte, without the kind, ahead
 * of the line attributes in the record.
 */
#include "content/BaseTableLine.h"

#include <algorithm>

#include "base/BaseFileIO.h"
#include "base/RunningSum.h"

// The kind takes bits 6 and 7: vertical (1) gives 0x40 and diagonal (2) gives 0x80.
BaseTableLine::BaseTableLine(Table* owner, int kind)
    : table(owner), flags(static_cast<std::uint8_t>(kind << 6)) {}

void BaseTableLine::SetFlag(std::uint8_t bit, bool on) {
  flags = static_cast<std::uint8_t>(on ? flags | bit : flags & ~bit);
}

bool BaseTableLine::CopyAttributes(const BaseTableLine* other) {
  if (other == nullptr) return false;
  SetHidden(other->IsHidden());
  return BaseLineData::CopyAttributes(other);
}

bool BaseTableLine::LiesInRect(int x1, int y1, int x2, int y2) const {
  int sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
  GetSegment(sx1, sy1, sx2, sy2);
  return std::min(sx1, sx2) >= x1 && std::max(sx1, sx2) <= x2 && std::min(sy1, sy2) >= y1 &&
         std::max(sy1, sy2) <= y2;
}

bool BaseTableLine::WriteAttributes(BaseFileIO& file, std::int32_t& sum) const {
  const std::uint8_t stored = flags & kStoredBits;
  static_cast<void>(file.WriteChar(static_cast<char>(stored)));
  AddToChecksum(sum, stored);
  return BaseLineData::Write(file, sum);
}

void BaseTableLine::ReadAttributes(BaseFileIO& file, std::int32_t& sum) {
  const std::uint8_t stored = file.ReadUChar();
  AddToChecksum(sum, stored);
  // A vertical ruling with flags 0x40 that reads 0x07 ends as 0x45: the deletion mark 0x02 is
  // dropped and the rest joins the bits already set.
  flags = static_cast<std::uint8_t>(flags | (stored & kStoredBits & ~kDeleteMark));
  static_cast<void>(BaseLineData::Read(file, sum));
}

/*
 * Holds a line's width, style and colour and passes them through a seven-byte record, summing each
 * value on the way.
 */
#include "content/BaseLineData.h"

#include "base/BaseFileIO.h"
#include "base/RunningSum.h"

// The casts keep the low 16 bits of the width and the low 8 of the style, so a style of 0x1c0 is
// stored as 0xc0.
BaseLineData::BaseLineData(int width, int style, std::int32_t colour)
    : width(static_cast<std::int16_t>(width)),
      style(static_cast<std::uint8_t>(style)),
      colour(colour) {}

bool BaseLineData::CopyAttributes(const BaseLineData* other) {
  if (other == nullptr) return false;
  width = other->width;
  style = other->style;
  colour = other->colour;
  return true;
}

bool BaseLineData::Write(BaseFileIO& file, std::int32_t& sum) const {
  static_cast<void>(file.WriteShort(width));
  static_cast<void>(file.WriteChar(static_cast<char>(style)));
  AddToChecksum(sum, width);
  AddToChecksum(sum, style);
  AddToChecksum(sum, colour);
  return file.WriteLong(colour);
}

bool BaseLineData::Read(BaseFileIO& file, std::int32_t& sum) {
  width = file.ReadShort();
  style = file.ReadUChar();
  colour = file.ReadLong();
  AddToChecksum(sum, width);
  AddToChecksum(sum, style);
  AddToChecksum(sum, colour);
  return true;
}

#include "content/LineText.h"

#include "base/BaseFileIO.h"
#include "base/RunningSum.h"

LineText::LineText(GroupGraph* path) : graph(path) {}

bool LineText::CopyFrom(const BaseTextStream& other) {
  if (!BaseTextStream::CopyFrom(other)) return false;
  const auto* text = dynamic_cast<const LineText*>(&other);
  if (text != nullptr) {
    leadCount = text->leadCount;
    tailCount = text->tailCount;
    charSpacing = text->charSpacing;
    pathFlags = text->pathFlags;
    direction = text->direction;
    align = text->align;
    smallAlign = text->smallAlign;
    rotationMode = text->rotationMode;
  }
  InvalidateFrom(0);
  return true;
}

bool LineText::WriteFormat(BaseFileIO& stream, std::int32_t& checksum) const {
  static_cast<void>(stream.WriteChar(static_cast<char>(direction)));
  static_cast<void>(stream.WriteChar(static_cast<char>(align)));
  static_cast<void>(stream.WriteChar(static_cast<char>(smallAlign)));
  static_cast<void>(stream.WriteShort(charSpacing));
  static_cast<void>(stream.WriteShort(leadCount));
  static_cast<void>(stream.WriteShort(tailCount));
  static_cast<void>(stream.WriteChar(static_cast<char>(pathFlags)));
  static_cast<void>(stream.WriteChar(static_cast<char>(rotationMode)));
  for (int value : {int{direction}, int{align}, int{smallAlign}, int{charSpacing}, int{leadCount},
                    int{tailCount}, int{pathFlags}, int{rotationMode}})
    AddToChecksum(checksum, static_cast<std::uint32_t>(value));
  return BaseTextStream::WriteFormat(stream, checksum);
}

bool LineText::ReadFormat(BaseFileIO& stream, std::int32_t& checksum,
                          const TextReadContext& context) {
  direction = stream.ReadUChar();
  align = stream.ReadUChar();
  smallAlign = stream.ReadUChar();
  charSpacing = stream.ReadShort();
  leadCount = static_cast<std::int8_t>(stream.ReadShort());
  tailCount = static_cast<std::int8_t>(stream.ReadShort());
  pathFlags = stream.ReadUChar();
  rotationMode = stream.ReadUChar();
  for (int value : {int{direction}, int{align}, int{smallAlign}, int{charSpacing}, int{leadCount},
                    int{tailCount}, int{pathFlags}, int{rotationMode}})
    AddToChecksum(checksum, static_cast<std::uint32_t>(value));
  return BaseTextStream::ReadFormat(stream, checksum, context);
}

std::int32_t LineText::LayoutAlongPath(FontData*) { return GetCount(); }

std::int32_t LineText::ConvertPunctuationForDirection(std::int32_t first, std::int32_t last) {
  return ConvertRangePunctuation(IsHorizontal(), first, last);
}

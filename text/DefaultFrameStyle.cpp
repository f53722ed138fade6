/*
 * Stores a frame text's format with a name in front, as a zero-padded field of fixed size. Reading
 * and writing must keep the same order.
 */
#include "text/DefaultFrameStyle.h"

#include "base/BaseFileIO.h"
#include "base/Error.h"

DefaultFrameStyle::DefaultFrameStyle(const char* name) { SetName(name); }

void DefaultFrameStyle::SetName(const char* text) { name = TemplateName(text); }

bool DefaultFrameStyle::WriteFormat(BaseFileIO& stream, std::int32_t& checksum) const {
  char field[kNameSize] = {};
  name.copy(field, kNameSize - 1);
  return stream.Write(field, kNameSize) && FrameText::WriteFormat(stream, checksum);
}

bool DefaultFrameStyle::ReadFormat(BaseFileIO& stream, std::int32_t& checksum,
                                   const TextReadContext& context) {
  char field[kNameSize];
  if (stream.Read(field, kNameSize) != kNameSize) {
    PostError(ERR_READ);
    return false;
  }
  field[kNameSize - 1] = '\0';
  // The name is replaced only after the base format has been read, so a failed read keeps the old
  // one.
  if (!FrameText::ReadFormat(stream, checksum, context)) return false;
  SetName(field);
  return true;
}

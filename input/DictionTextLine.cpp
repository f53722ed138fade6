// The line reader of the dictionary text form over the stream's own line reader.
#include "input/DictionTextLine.h"

#include <cstring>

#include "base/BaseFileIO.h"

bool IsDictionMarker(const char* text) {
  return text != nullptr && std::strncmp(text, kDictionMarker, 2) == 0;
}

namespace {

/// Takes a line end that comes next (CR, LF or CR LF); nothing when the next byte is none.
void TakeLineEnd(BaseFileIO& stream) {
  const std::int32_t at = stream.Tell();
  if (stream.GetRemaining() < 1) return;
  const unsigned char first = stream.ReadUChar();
  if (first == '\r') {
    if (stream.GetRemaining() >= 1 && stream.ReadUChar() != '\n')
      static_cast<void>(stream.Seek(at + 1, 0));
  } else if (first != '\n') {
    static_cast<void>(stream.Seek(at, 0));
  }
}

}  // namespace

bool ReadDictionLine(BaseFileIO& stream, char* buffer, int limit) {
  // Zeroed first, so that the line end is found after a zero byte inside the line too.
  std::memset(buffer, 0, static_cast<std::size_t>(limit) + 1);
  if (!stream.ReadLine(buffer, limit + 1, false)) return false;
  char* end = static_cast<char*>(std::memchr(buffer, '\n', static_cast<std::size_t>(limit)));
  if (end != nullptr) {
    *end = '\0';
  } else if (buffer[limit - 1] != '\0') {
    // The stream's reader needs room for the line end as well; a line that just fits leaves
    // its end behind, which would read as an empty line.
    TakeLineEnd(stream);
  }
  return true;
}

// Fixed-width texts and bounded counts of the history stream.
#include "docfile/BakText.h"

#include <cstring>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"

namespace baktext {

std::string Cut(const char* text) {
  const Big5View view(text);
  // For a limit of 79, 78 single-byte characters followed by a two-byte one are cut to 78 bytes,
  // not through the pair.
  return std::string(view.Text().substr(0, view.CutLength(kFieldSize - 1)));
}

bool Write(BaseFileIO& stream, const std::string& text) {
  char field[kFieldSize] = {};
  // std::string::copy adds no terminator; the zero-filled array supplies it and the padding.
  text.copy(field, kFieldSize - 1);
  return stream.Write(field, kFieldSize);
}

bool Read(BaseFileIO& stream, std::string& text) {
  char field[kFieldSize];
  if (stream.Read(field, kFieldSize) != kFieldSize) return false;
  // Without this zero, a field filled to its last byte would let Cut run past the array.
  field[kFieldSize - 1] = '\0';
  text = Cut(field);
  return true;
}

bool ReadCount(BaseFileIO& stream, std::int32_t recordSize, std::int32_t& count) {
  count = stream.GetRemaining() >= 4 ? stream.ReadLong() : -1;
  // Dividing avoids the overflow that count * recordSize could hit: 20 bytes left and 8-byte
  // records allow at most 2.
  if (count < 0 || count > stream.GetRemaining() / recordSize) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  return true;
}

}  // namespace baktext

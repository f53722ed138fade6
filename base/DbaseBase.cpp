// The dBase III reader. Every count and length of the header is checked against the file's
// size before it is used: a damaged or foreign table is refused, never read past its end.
#include "base/DbaseBase.h"

#include <algorithm>

#include "base/Error.h"

namespace {

constexpr std::int32_t kHeaderSize = 32;
constexpr std::int32_t kFieldSize = 32;

std::uint32_t Little(const unsigned char* bytes, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

}  // namespace

void DbaseBase::SetFileName(const char* name) {
  Close();
  file.SetName(name);
}

bool DbaseBase::Open() {
  Close();
  if (!file.Open("rs")) return false;
  open = true;
  if (ReadHeader()) return true;
  Refuse(ERR_BAD_FORMAT);
  Close();
  return false;
}

void DbaseBase::Close() {
  if (open) static_cast<void>(file.Close());
  open = false;
  version = 0;
  recordCount = headerLength = recordLength = current = 0;
}

bool DbaseBase::ReadHeader() {
  unsigned char header[kHeaderSize] = {};
  if (file.Seek(0, 0) != 0 || file.Read(header, kHeaderSize) != kHeaderSize) return false;
  // The low three bits carry the format: 3 is dBase III (0x83 adds a memo file).
  if ((header[0] & 0x07) != 3) return false;
  const std::int64_t size = file.GetSize();
  const std::uint32_t stored = Little(header + 4, 4);
  headerLength = static_cast<std::int32_t>(Little(header + 8, 2));
  recordLength = static_cast<std::int32_t>(Little(header + 10, 2));
  // The header holds itself, at least one field and the terminating byte.
  if (headerLength < kHeaderSize + kFieldSize + 1 || headerLength > size || recordLength < 1)
    return false;
  version = header[0];
  const std::int64_t whole = (size - headerLength) / recordLength;
  recordCount = static_cast<std::int32_t>(std::min<std::int64_t>(stored, whole));
  return true;
}

bool DbaseBase::GoRecord(std::int32_t number) {
  if (!open || number < 1 || number > recordCount) {
    Refuse(ERR_READ);
    return false;
  }
  current = number;
  return true;
}

bool DbaseBase::ReadRecord(std::string& data) {
  data.clear();
  if (!open || current < 1) {
    Refuse(ERR_READ);
    return false;
  }
  const std::int64_t at = headerLength + static_cast<std::int64_t>(current - 1) * recordLength + 1;
  data.resize(static_cast<std::size_t>(recordLength - 1));
  if (file.Seek(static_cast<std::int32_t>(at), 0) != at ||
      file.Read(data.data(), recordLength - 1) != recordLength - 1) {
    data.clear();
    Refuse(ERR_READ);
    return false;
  }
  return true;
}

void DbaseBase::Refuse(int code) { PostError(code, file.GetName()); }

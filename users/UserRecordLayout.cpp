// The fixed-width fields of the user database.
#include "users/UserRecordLayout.h"

#include <cstring>

#include "base/Big5View.h"
#include "base/File.h"

namespace userdb {

std::int32_t RecordOffset(std::int32_t index, std::int32_t field) {
  // Records past 2^31 bytes cannot be addressed by the stream.
  if (index < 0 || index >= (INT32_MAX - kFirstRecordAt) / kRecordSize) return -1;
  // Unit (80) of record 2 lies at 1024 + 2048 + 80 = 3152. The largest index let through, 2097149,
  // ends its record at 2147482624, so no field offset inside a record overflows.
  return kFirstRecordAt + kRecordSize * index + field;
}

bool ReadText(File& stream, int width, std::string& text) {
  // The spare zero byte ends a field that fills all 80 bytes.
  char buffer[kLongText + 1] = {};
  const bool whole = width <= kLongText && stream.Read(buffer, width) == width;
  // Set even after a short read, to whatever arrived.
  text.assign(buffer);
  return whole;
}

bool WriteText(File& stream, const char* text, int width) {
  // The zeros behind the text also overwrite the rest of a longer former value.
  char buffer[kLongText] = {};
  const std::string cut = Big5Cut(text, static_cast<std::size_t>(width));
  std::memcpy(buffer, cut.data(), cut.size());
  return width <= kLongText && stream.Write(buffer, width);
}

bool WriteZeros(File& stream, int count) {
  static const char kZeros[kRecordSize] = {};
  return count >= 0 && count <= kRecordSize && stream.Write(kZeros, count);
}

bool SeekTo(File& stream, std::int32_t offset) {
  // Refusing negative offsets here lets callers pass RecordOffset's -1 straight on.
  return offset >= 0 && stream.Seek(offset, 0) == offset;
}

bool ReadLongAt(File& stream, std::int32_t offset, std::int32_t& value) {
  // The stream's reader takes missing bytes for zeros: a short field is no value.
  if (!SeekTo(stream, offset) || stream.GetRemaining() < 4) return false;
  value = stream.ReadLong();
  return true;
}

bool WriteLongAt(File& stream, std::int32_t offset, std::int32_t value) {
  return SeekTo(stream, offset) && stream.WriteLong(value);
}

bool ReadByteAt(File& stream, std::int32_t offset, std::uint8_t& value) {
  // On false the value may not have been set.
  return SeekTo(stream, offset) && stream.Read(&value, 1) == 1;
}

bool WriteByteAt(File& stream, std::int32_t offset, std::uint8_t value) {
  return SeekTo(stream, offset) && stream.Write(&value, 1);
}

}  // namespace userdb

// The entry's fixed layout: flag, kind, two 80-byte names, six stamp values, 25 zero bytes.
#include "users/SealUsageRecord.h"

#include <cstdio>
#include <cstring>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"

namespace {

// Flag 1 + kind 2 + two names of 80 make 163. The six stamp values take 12 bytes, up to 175, and
// the remaining 25 stay zero.
constexpr std::int32_t kStampAt = 163;

// Low byte first whatever the machine's byte order: the year 2025 (0x07E9) is stored as E9 07, and
// ShortAt reverses it.
void PutShort(unsigned char* at, std::int16_t value) {
  at[0] = static_cast<unsigned char>(value & 0xFF);
  at[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

std::int16_t ShortAt(const unsigned char* at) {
  return static_cast<std::int16_t>(at[0] | at[1] << 8);
}

std::string NameAt(const unsigned char* at) {
  const char* text = reinterpret_cast<const char*>(at);
  // A name that fills its field has no zero after it, so the length is bounded by the field; a
  // plain string read would run on into the next one.
  return {text, strnlen(text, SealUsageRecord::kNameSize)};
}

}  // namespace

bool SealUsageRecord::Write(BaseFileIO& stream) const {
  unsigned char bytes[kSize] = {};
  bytes[0] = deleted ? 1 : 0;
  PutShort(bytes + 1, kind);
  // A name that does not fit keeps its first 80 bytes, whole characters only.
  const std::string doc = Big5Cut(document.c_str(), kNameSize);
  const std::string who = Big5Cut(user.c_str(), kNameSize);
  std::memcpy(bytes + 3, doc.data(), doc.size());
  std::memcpy(bytes + 3 + kNameSize, who.data(), who.size());
  for (std::size_t i = 0; i < stamp.size(); ++i) PutShort(bytes + kStampAt + 2 * i, stamp[i]);
  // The entry goes out in a single write, with unused name bytes already zero from the
  // initializer.
  return stream.Write(bytes, kSize);
}

bool SealUsageRecord::Read(BaseFileIO& stream) {
  unsigned char bytes[kSize];
  // The members are assigned only after all 200 bytes arrived, so a short read leaves the record
  // as it was.
  if (stream.Read(bytes, kSize) != kSize) return false;
  deleted = bytes[0] != 0;
  kind = ShortAt(bytes + 1);
  document = NameAt(bytes + 3);
  user = NameAt(bytes + 3 + kNameSize);
  for (std::size_t i = 0; i < stamp.size(); ++i) stamp[i] = ShortAt(bytes + kStampAt + 2 * i);
  return true;
}

std::string SealUsageRecord::Line(std::int32_t number) const {
  char line[160];
  // The names are cut before formatting because a precision in the format counts bytes and could
  // split a two-byte character; the widths then only pad.
  std::snprintf(line, sizeof line, " %-5ld %s [%-20s] [%-10s] %04d/%02d/%02d %02d/%02d/%02d",
                static_cast<long>(number), kind == kSignature ? "電子簽名" : "電子印章",
                Big5Cut(document.c_str(), 20).c_str(), Big5Cut(user.c_str(), 10).c_str(), stamp[0],
                stamp[1], stamp[2], stamp[3], stamp[4], stamp[5]);
  return line;
}

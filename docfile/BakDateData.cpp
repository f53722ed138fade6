// An editing run: stamped when it is opened, written and read with its field entries.
#include "docfile/BakDateData.h"

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "docfile/BakText.h"

// Only the four session values change; the index and the field entries stay.
void BakDateData::SetSession(const char* unit, const char* user) {
  this->unit = baktext::Cut(unit);
  this->user = baktext::Cut(user);
  date = PackedDateNow();
  time = PackedTimeNow();
}

bool BakDateData::Write(BaseFileIO& stream) {
  return baktext::Write(stream, unit) && baktext::Write(stream, user) && stream.WriteLong(date) &&
         stream.WriteLong(time) && stream.WriteLong(index) && frames.Write(stream);
}

bool BakDateData::Read(BaseFileIO& stream) {
  // 176 bytes must be left: two texts of 80 and four longs, the last being the entry count. That
  // covers the three unchecked ReadLong calls below.
  if (stream.GetRemaining() < kMinimumSize || !baktext::Read(stream, unit) ||
      !baktext::Read(stream, user)) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  date = stream.ReadLong();
  time = stream.ReadLong();
  index = stream.ReadLong();
  return frames.Read(stream);
}

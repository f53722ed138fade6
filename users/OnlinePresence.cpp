// The presence of users in the shared database.
#include "users/OnlinePresence.h"

#include <cstdio>

#include "base/DateTime.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/StringList.h"
#include "users/CountLock.h"
#include "users/UserDatabase.h"
#include "users/UserRecordLayout.h"

using namespace userdb;

namespace {

/// Seconds since the start of the calendar, over the whole date and time.
std::int64_t SecondsOf(int year, int month, int day, int hour, int minute, int second) {
  // The day number is widened before the multiplication because 24856 days times 86400 seconds
  // already pass the range of a 32-bit integer.
  return static_cast<std::int64_t>(DayNumber(year, month, day)) * 86400 + hour * 3600 +
         minute * 60 + second;
}

std::int64_t SecondsOf(const UserPresence& p) {
  return SecondsOf(p.year, p.month, p.day, p.hour, p.minute, p.second);
}

// The window's end is exclusive: a stamp 1199 seconds old still counts, one of 1200 does not. A
// stamp later than `now` gives a negative age and counts as fresh too.
bool Fresh(const UserPresence& p, std::int64_t now) {
  return now - SecondsOf(p) < OnlineWindowSeconds;
}

/// Opens the database without preparing it, runs the work, and answers what closing says.
template <typename Work>
bool WithDatabase(const char* systemPath, Work work) {
  File stream;
  if (!OpenUserDatabaseOnly(systemPath, stream)) return false;
  const bool done = work(stream);
  // Close comes first in the expression so that the file is closed even when the work failed;
  // either failure makes the answer false.
  return stream.Close() && done;
}

}  // namespace

UserPresence PresenceNow(bool online) {
  UserPresence p;
  int hundredths;
  p.online = online;
  GetDateNow(p.year, p.month, p.day);
  GetTimeNow(p.hour, p.minute, p.second, hundredths);
  return p;
}

bool MarkUserOnline(const char* systemPath, std::int32_t index) {
  return WithDatabase(systemPath, [&](File& stream) {
    return WriteUserPresence(stream, index, PresenceNow(true));
  });
}

bool ClearUserOnline(const char* systemPath, std::int32_t index) {
  return WithDatabase(systemPath, [&](File& stream) {
    // The count is stepped down only after the record was written, so a failed write leaves it as
    // it was.
    return WriteUserPresence(stream, index, PresenceNow(false)) && AdjustOnlineCount(stream, false);
  });
}

bool ReadOnlineUsers(const char* systemPath, std::int32_t& count, StringList* list) {
  // Emptied before the open, so that a failure does not leave the names of an earlier listing
  // behind.
  if (list) list->DeleteAll();
  File stream;
  if (!OpenUserDatabaseOnly(systemPath, stream)) {
    WarningBox("無法開啟使用者資料庫");
    return false;
  }
  std::int32_t listed = 0;
  // The scan counts into a local because ListOnlineUsers sets its count before the last write,
  // which can still fail; the caller's value then stays untouched.
  const bool scanned = ListOnlineUsers(stream, listed, list);
  if (scanned) count = listed;
  return stream.Close() && scanned;
}

bool ListOnlineUsers(File& stream, std::int32_t& count, StringList* list) {
  const std::int32_t users = ScannableUserCount(stream);
  // One clock reading serves the whole scan, so that every record is measured against the same
  // moment however long the reading takes.
  const std::int64_t now = SecondsOf(PresenceNow(false));
  std::int32_t listed = 0;
  for (std::int32_t i = 0; i < users; ++i) {
    UserPresence p;
    if (!ReadUserPresence(stream, i, p)) return false;
    if (!p.online) continue;
    if (Fresh(p, now)) {
      const std::string entry = p.unit + "．" + p.name;
      if (list) static_cast<void>(list->Add(entry.c_str()));
      ++listed;
      continue;
    }
    // Only the flag changes: the record's old stamp is written back with it, so the time of the
    // last sign of life is kept.
    p.online = false;
    if (!WriteUserPresence(stream, i, p)) return false;
  }
  count = listed;
  // The number found replaces the stored count outright, whatever single steps AdjustOnlineCount
  // made before.
  return SetOnlineCount(stream, listed);
}

bool ReadUserPresence(File& stream, std::int32_t index, UserPresence& presence) {
  unsigned char bytes[14] = {};
  if (!SeekTo(stream, RecordOffset(index, kOnlineFlag)) || stream.Read(bytes, 14) != 14)
    return false;
  presence.online = bytes[0] != 0;
  int* fields[] = {&presence.year, &presence.month,  &presence.day,
                   &presence.hour, &presence.minute, &presence.second};
  // Each value is a signed 16-bit number, low byte first, after the flag and one byte that is
  // skipped: f = 0 takes bytes 2 and 3, f = 5 bytes 12 and 13. For example E8 07 gives 0x07E8, the
  // year 2024.
  for (int f = 0; f < 6; ++f)
    *fields[f] = static_cast<std::int16_t>(bytes[2 + 2 * f] | bytes[3 + 2 * f] << 8);
  return SeekTo(stream, RecordOffset(index, userdb::kUnit)) &&
         ReadText(stream, kLongText, presence.unit) &&
         SeekTo(stream, RecordOffset(index, userdb::kUnit + 100)) &&
         ReadText(stream, kLongText, presence.name);
}

bool WriteUserPresence(File& stream, std::int32_t index, const UserPresence& p) {
  bool written = SeekTo(stream, RecordOffset(index, kOnlineFlag)) &&
                 stream.WriteChar(p.online ? 1 : 0) && stream.WriteChar(0);
  // The flag, a zero byte and six shorts make the 14 bytes that ReadUserPresence takes back, in
  // the same order. After a failed write the remaining ones are skipped.
  for (int value : {p.year, p.month, p.day, p.hour, p.minute, p.second})
    written = written && stream.WriteShort(static_cast<std::int16_t>(value));
  return written;
}

std::int32_t GetOnlineCount(File& stream) {
  std::int32_t count = 0;
  return ReadLongAt(stream, kOnlineCountAt, count) ? count : 0;
}

bool SetOnlineCount(File& stream, std::int32_t count) {
  return WriteLongAt(stream, kOnlineCountAt, count);
}

bool AdjustOnlineCount(File& stream, bool up) {
  // The lock object lives until the function returns, so it spans both the read and the write;
  // when it is not held, nothing is read or written.
  CountLock lock(stream, kOnlineCountAt);
  std::int32_t count = 0;
  return lock.Held() && ReadLongAt(stream, kOnlineCountAt, count) &&
         SetOnlineCount(stream, up ? count + 1 : count - 1);
}

// Who is online: each workstation stamps its user's record while it runs and clears the mark
// at exit; a listing takes marks older than the freshness window as gone and clears them.
#pragma once

#include <cstdint>
#include <string>

class File;
class StringList;

/// A record's presence fields, with its unit and name for the listing.
struct UserPresence {
  bool online = false;
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::string unit;
  std::string name;
};

/// Seconds after its last stamp that a user still counts as online.
constexpr int OnlineWindowSeconds = 1200;

/// Sets the online flag and stamps now; the online count is left alone.
[[nodiscard]] bool MarkUserOnline(const char* systemPath, std::int32_t index);
/// Clears the online flag, stamps now and lowers the online count by one.
[[nodiscard]] bool ClearUserOnline(const char* systemPath, std::int32_t index);
/// Empties the list (may be null) and lists the users online now; "無法開啟使用者資料庫"
/// when the database does not open. `count` is set only when the whole scan succeeded.
[[nodiscard]] bool ReadOnlineUsers(const char* systemPath, std::int32_t& count, StringList* list);
/// Lists "unit．name" of every record marked online within the window (deleted ones too),
/// clears the stale marks and writes the number listed as the online count.
[[nodiscard]] bool ListOnlineUsers(File& stream, std::int32_t& count, StringList* list);

/// The flag given, stamped with the clock's date and time (hundredths dropped).
UserPresence PresenceNow(bool online);
[[nodiscard]] bool ReadUserPresence(File& stream, std::int32_t index, UserPresence& presence);
/// Writes the flag and the stamp (record bytes 2-15).
[[nodiscard]] bool WriteUserPresence(File& stream, std::int32_t index,
                                     const UserPresence& presence);

std::int32_t GetOnlineCount(File& stream);
[[nodiscard]] bool SetOnlineCount(File& stream, std::int32_t count);
/// One step up or down under the count's lock, so that no workstation's step is lost.
[[nodiscard]] bool AdjustOnlineCount(File& stream, bool up);

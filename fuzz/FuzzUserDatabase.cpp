// Runs the user database's readers, scans, presence listing, password check and append over
// arbitrary bytes as the file: nothing may be read or written outside its buffers, and no
// stored count may make a scan run past the records the file holds.
#include <cstddef>
#include <cstdint>

#include "base/File.h"
#include "base/StringList.h"
#include "fuzz/FuzzScratch.h"
#include "platform/SecureBuffer.h"
#include "users/OnlinePresence.h"
#include "users/UserDatabase.h"
#include "users/UserPassword.h"

namespace {

// A record's stored costs decide how long its check hashes; only cheap ones are checked here.
bool CheapToCheck(const std::uint8_t* data, std::size_t size, std::int32_t index) {
  const std::size_t at = 1024 + 1024 * static_cast<std::size_t>(index) + 18;
  if (at + 8 > size) return true;  // the check fails on the short read
  const std::uint32_t ops = data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
                            static_cast<std::uint32_t>(data[at + 3]) << 24;
  const std::uint32_t memory = data[at + 4] | data[at + 5] << 8 | data[at + 6] << 16 |
                               static_cast<std::uint32_t>(data[at + 7]) << 24;
  return ops <= 2 && memory <= 64;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("userdb", ".cfg");
  if (!scratch.Fill(data, size)) return 0;
  File stream(scratch.path.c_str());
  if (!stream.Open("rwsn")) return 0;
  UserSystemInfo info;
  static_cast<void>(ReadSystemInfoBlock(stream, info));
  StringList list;
  ListUserCodes(stream, list, USER_CURRENT);
  static_cast<void>(ListUserUnits(stream, list, USER_DELETED));
  static_cast<void>(ListUserNamesInUnit(stream, list, "A", USER_CURRENT));
  static_cast<void>(FindUserByUnitAndName(stream, "A", "B", USER_DELETED));
  for (std::int32_t i = 0; i < 3; ++i) {
    UserMain user;
    UserDetails details;
    static_cast<void>(ReadUserMain(stream, i, user));
    static_cast<void>(ReadUserDetails(stream, i, details));
    platform::SecureBuffer secret;
    if (CheapToCheck(data, size, i)) static_cast<void>(CheckUserPassword(stream, i, "pw", secret));
  }
  std::int32_t count = 0;
  static_cast<void>(ListOnlineUsers(stream, count, &list));
  static_cast<void>(AppendUserRecord(stream, "A", "B", "C", 0, nullptr, {}, ""));
  static_cast<void>(stream.Close());
  return 0;
}

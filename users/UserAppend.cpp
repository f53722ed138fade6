// Appending a user record: under the user count's lock, so that two workstations appending
// at once write two records, with a user key that no other record holds.
#include <algorithm>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/StringUtil.h"
#include "users/CountLock.h"
#include "users/OnlinePresence.h"
#include "users/UserDatabase.h"
#include "users/UserPassword.h"
#include "users/UserRecordLayout.h"

using namespace userdb;

namespace {

// Eight random letters meet a taken key rarely; the bound only ends a broken name source.
constexpr int kKeyAttempts = 64;

bool KeyTaken(File& stream, const char* key) {
  const std::int32_t count = ScannableUserCount(stream);
  for (std::int32_t i = 0; i < count; ++i) {
    char stored[kUserKeySize + 1] = {};
    if (!SeekTo(stream, RecordOffset(i, kUserKey)) ||
        stream.Read(stored, kUserKeySize) != kUserKeySize)
      return true;
    if (StrCompare(stored, key) == 0) return true;
  }
  return false;
}

bool DrawUserKey(File& stream, char (&key)[kUserKeySize]) {
  for (int attempt = 0; attempt < kKeyAttempts; ++attempt) {
    std::fill(key, key + kUserKeySize, 0);
    const bool reserved = MakeUniqueName(key);
    if (reserved) ReleaseUniqueName(key);
    if (reserved && !KeyTaken(stream, key)) return true;
  }
  return false;
}

bool WriteRecord(File& stream, std::int32_t index, const char* unit, const char* code,
                 const char* name, std::int16_t rights, const PasswordField& password,
                 const char (&key)[kUserKeySize], const UserSystemInfo& info,
                 const std::array<std::string, 5>& issuingWords, const char* telephone) {
  UserDetails details;
  details.paperDirectory = info.paperDirectory;
  details.dictionaryDirectory = info.dictionaryDirectory;
  details.dictionaryName = info.dictionaryName;
  details.typingRoomDirectory = info.typingRoomDirectory;
  details.issuingWords = issuingWords;
  details.telephone = telephone ? telephone : "";
  // Not deleted, not online, stamped now; then the purged flag.
  return SeekTo(stream, RecordOffset(index, kDeletedFlag)) && WriteZeros(stream, 2) &&
         WriteUserPresence(stream, index, PresenceNow(false)) && WriteZeros(stream, 1) &&
         stream.Write(password.data(), password.size()) &&
         WriteUserMain(stream, index, unit, code, name, rights) &&
         stream.Write(key, kUserKeySize) && WriteZeros(stream, 24) &&
         WriteUserDetails(stream, index, details) &&
         SeekTo(stream, RecordOffset(index, kRecordSize - 48)) && WriteZeros(stream, 48);
}

}  // namespace

bool AppendUserRecord(File& stream, const char* unit, const char* code, const char* name,
                      std::int16_t rights, const char* password,
                      const std::array<std::string, 5>& issuingWords, const char* telephone) {
  // The slow hash is made before the lock, so that others wait only for the writes.
  PasswordField field{};
  if (!MakePasswordField(password, field)) return false;
  CountLock lock(stream, kUserCountAt);
  UserSystemInfo info;
  if (!lock.Held() || !ReadSystemInfoBlock(stream, info)) return false;
  std::int32_t count = 0;
  if (!ReadLongAt(stream, kUserCountAt, count)) return false;
  if (count < 0 || RecordOffset(count, 0) < 0) {
    PostErrorText("資料庫記錄的人數不對");
    return false;
  }
  char key[kUserKeySize] = {};
  return DrawUserKey(stream, key) &&
         WriteRecord(stream, count, unit, code, name, rights, field, key, info, issuingWords,
                     telephone) &&
         SetUserCount(stream, count + 1);
}

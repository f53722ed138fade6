// The outside identity and its sign-in. The identity's values are the account's, set by the
// machine's administrator; nothing a user or another program can write is taken.
#include "users/ExternalLogin.h"

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Settings.h"
#include "platform/IdentityStore.h"
#include "users/SignedInSecret.h"
#include "users/UserDatabase.h"

namespace {

/// The value up to its first blank, cut to `most` bytes on a character boundary.
std::string FirstWord(const std::string& value, std::size_t most) {
  return Big5Cut(value.substr(0, value.find(' ')).c_str(), most);
}

}  // namespace

bool ReadExternalIdentity(std::string& unitId, std::string& unitName, std::string& userId,
                          std::string& userName) {
  platform::OutsideIdentity identity;
  if (!platform::ReadOutsideIdentity(identity) || !identity.hasUserName) return false;
  userName = FirstWord(identity.userName, 79);
  if (identity.hasUserId) userId = FirstWord(identity.userId, 19);
  if (identity.hasUnitName) unitName = FirstWord(identity.unitName, 79);
  if (identity.hasUnitId) unitId = FirstWord(identity.unitId, 2);
  return identity.hasUserId && identity.hasUnitName && identity.hasUnitId;
}

bool LoginExternalUser(const char* systemPath, const char* unitName, const char* userName,
                       const char* userId, const char* password, LoginResult& result) {
  // Nobody typed a password: no secret of an earlier user may stay behind.
  DropSignedInUserSecret();
  File stream;
  if (!OpenUserDatabase(systemPath, stream)) return false;
  std::int32_t index = FindUserByUnitAndName(stream, unitName, userName, USER_CURRENT);
  if (index < 0) {
    if (!AppendUserRecord(stream, unitName, userId, userName, 0, password,
                          result.details.issuingWords, "")) {
      static_cast<void>(stream.Close());
      WarningBox("無法新增使用者");
      return false;
    }
    index = FindUserByUnitAndName(stream, unitName, userName, USER_CURRENT);
  }
  const bool read = index >= 0 && ReadLoginRecord(stream, index, RecordNames::Keep, result);
  static_cast<void>(stream.Close());
  if (index < 0) return false;
  if (!read) {
    WarningBox("無法載入使用者資訊");
    return false;
  }
  static_cast<void>(SetSettingLong("ZVQEL", "UserIndex", index));
  return true;
}

// The batch sign-in.
#include "users/LoginByName.h"

#include <utility>

#include "base/Error.h"
#include "base/File.h"
#include "platform/SecureBuffer.h"
#include "users/SignedInSecret.h"
#include "users/UserDatabase.h"
#include "users/UserPassword.h"

namespace {

bool Fail(File& stream, const char* message) {
  static_cast<void>(stream.Close());
  WarningBox(message);
  return false;
}

/// The first current record with the three texts; -1 when none, -2 when a read failed.
std::int32_t FindRecord(File& stream, const char* code, const char* unit, const char* name) {
  const std::int32_t count = ScannableUserCount(stream);
  for (std::int32_t i = 0; i < count; ++i) {
    if (IsUserDeleted(stream, i)) continue;
    UserMain user;
    if (!ReadUserMain(stream, i, user)) return -2;
    if (user.unit == unit && user.code == code && user.name == name) return i;
  }
  return -1;
}

}  // namespace

bool LoginByName(const char* systemPath, const char* code, const char* unit, const char* name,
                 const char* password, LoginResult& result) {
  File stream;
  if (!OpenUserDatabase(systemPath, stream)) return Fail(stream, "無法開啟系統資訊檔");
  const std::int32_t index = FindRecord(stream, code, unit, name);
  if (index == -2) return Fail(stream, "無法讀取系統資訊檔");
  if (index < 0) return Fail(stream, "找不到指定的使用者");
  UserMain user;
  if (!ReadUserMain(stream, index, user)) return Fail(stream, "無法讀取系統資訊檔");
  // An administrator without a password would let any batch request manage the system.
  if (user.rights == UserRightsAdministrator && !HasUserPassword(stream, index))
    return Fail(stream, "使用者密碼錯誤");
  platform::SecureBuffer secret;
  const PasswordCheck check = CheckUserPassword(stream, index, password, secret);
  if (check == PasswordCheck::Unverifiable) return Fail(stream, "密碼不正確");
  if (check == PasswordCheck::Mismatch) return Fail(stream, "使用者密碼錯誤");
  if (!ReadLoginRecord(stream, index, RecordNames::Keep, result))
    return Fail(stream, "無法載入使用者資訊");
  static_cast<void>(stream.Close());
  if (!secret.Empty()) KeepSignedInUserSecret(std::move(secret));
  return true;
}

// The batch sign-in with its password hashed on a thread of its own.
#include "users/PendingLoginByName.h"

#include <cstring>
#include <utility>

#include "base/Error.h"
#include "users/SignedInSecret.h"
#include "users/UserDatabase.h"

namespace {

/// The first current record with the three texts; -1 when none, -2 when a read failed.
std::int32_t FindUserRecord(File& stream, const char* code, const char* unit, const char* name) {
  const std::int32_t count = ScannableUserCount(stream);
  for (std::int32_t i = 0; i < count; ++i) {
    if (IsUserDeleted(stream, i)) continue;
    UserMain user;
    // A failed read gets its own answer, so that the constructor can tell an unreadable file from
    // a user who is not there.
    if (!ReadUserMain(stream, i, user)) return -2;
    if (user.unit == unit && user.code == code && user.name == name) return i;
  }
  return -1;
}

}  // namespace

PendingLoginByName::PendingLoginByName(const char* systemPath, const char* code, const char* unit,
                                       const char* name, const char* password) {
  if (!OpenUserDatabase(systemPath, stream_)) {
    failure_ = "無法開啟系統資訊檔";
    return;
  }
  index_ = FindUserRecord(stream_, code, unit, name);
  UserMain user;
  // The search returns only an index, so the record is read again here for its rights; the index
  // is tested first, and -1 falls through to the next branch.
  if (index_ == -2 || (index_ >= 0 && !ReadUserMain(stream_, index_, user))) {
    failure_ = "無法讀取系統資訊檔";
  } else if (index_ < 0) {
    failure_ = "找不到指定的使用者";
  } else if (user.rights == UserRightsAdministrator && !HasUserPassword(stream_, index_)) {
    // An administrator without a password would let any batch request manage the system.
    failure_ = "使用者密碼錯誤";
  }
  if (failure_ != nullptr) return;
  const char* text = password != nullptr ? password : "";
  PasswordVerifier verifier;
  if (!ReadPasswordToCheck(stream_, index_, text, verifier, outcome_) ||
      !typed_.Assign(text, std::strlen(text) + 1))
    return;
  // The verifier is a local and is copied into the work, while the typed text and both results are
  // members. The thread writes `outcome_` and `secret_`, so neither may be touched until the work
  // has been waited for.
  check_ = std::make_unique<platform::BackgroundWork>([this, verifier] {
    outcome_ =
        CheckPasswordVerifier(verifier, reinterpret_cast<const char*>(typed_.Data()), secret_);
  });
}

bool PendingLoginByName::Fail(const char* message) {
  static_cast<void>(stream_.Close());
  WarningBox(message);
  return false;
}

bool PendingLoginByName::Finish(LoginResult& result) {
  if (failure_ != nullptr) return Fail(failure_);
  // No work exists when the record alone settled the outcome; otherwise the wait must precede the
  // read of `outcome_` and the release of the typed text the thread is using.
  if (check_ != nullptr) check_->Wait();
  const PasswordCheck check = outcome_;
  typed_.Release();
  if (check == PasswordCheck::Unverifiable) return Fail("密碼不正確");
  if (check == PasswordCheck::Mismatch) return Fail("使用者密碼錯誤");
  if (!ReadLoginRecord(stream_, index_, RecordNames::Keep, result))
    return Fail("無法載入使用者資訊");
  static_cast<void>(stream_.Close());
  // The secret is handed on only after the record was loaded, so a sign-in that fails at that last
  // step keeps none.
  if (!secret_.Empty()) KeepSignedInUserSecret(std::move(secret_));
  return true;
}

// The start-up sign-in and the system directory.
#include "users/Login.h"

#include <cstring>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ProgramVersion.h"
#include "base/Settings.h"
#include "users/ExternalLogin.h"
#include "users/LoginCache.h"
#include "users/SignInCheck.h"
#include "users/SignedInSecret.h"
#include "users/UserPassword.h"

namespace {

// Works out which system directory to use and signs a user in against it, falling back to the
// login cache when that directory does not read. The directory search runs first and decides the
// path: a readable database leads to the outside identity or the picker, an unreadable one to the
// cache. The start-up paths fill one LoginResult and end in the cache rewrite, which depends on
// the secret kept by the password check. That secret is shared by the whole run, so a sign-in
// drops the old one before it starts.
constexpr char kSection[] = "ZVQEL";
constexpr char kLegacyFile[] = "qeluser.cfg";
constexpr int kLegacyPathSize = 80;

/// The directory from the settings, the oldest key copied into the new ones.
bool DirectoryFromSettings(char (&path)[PathSize]) {
  // The running version's own key wins over the last directory used, so a directory recorded for
  // this version is not displaced by another version's.
  const std::string versionKey = std::string("SystemPath ") + ProgramVersion;
  if (GetSetting(kSection, versionKey.c_str(), path, PathSize) ||
      GetSetting(kSection, "LastSystemPath", path, PathSize))
    return true;
  if (!GetSetting(kSection, "SystemPath", path, PathSize)) return false;
  RememberSystemPath(path);
  return true;
}

/// The old per-workstation file: the directory in its first 80 bytes, the user index after.
bool DirectoryFromLegacyFile(char (&path)[PathSize]) {
  File legacy(kLegacyFile);
  if (!legacy.Open("r")) return false;
  char bytes[kLegacyPathSize] = {};
  const std::int32_t got = legacy.Read(bytes, kLegacyPathSize);
  static_cast<void>(legacy.Close());
  // A path that fills all 80 bytes loses its last byte to the terminator.
  bytes[kLegacyPathSize - 1] = 0;
  // Only the bytes read are copied. After a short read the terminator has to come from the
  // caller's buffer, so path must arrive zeroed.
  std::memcpy(path, bytes, static_cast<std::size_t>(got > 0 ? got : 0));
  RememberSystemPath(path);
  return true;
}

void TakeAgency(const UserSystemInfo& info, LoginResult& result) {
  result.agencyName = info.agencyName;
  result.agencyCode = info.agencyCode;
  result.agencyAddress = info.address;
}

// The result changes only when both checks pass.
bool ReadsAsSystem(const char* path, LoginResult& result) {
  UserSystemInfo info;
  if (!IsUserDatabase(path) || !ReadSystemInfo(path, info)) return false;
  TakeAgency(info, result);
  return true;
}

/// Moves the user index of the old file into the settings; once there, the file goes.
void MigrateUserIndex() {
  std::int32_t index = 0;
  // The file goes only when the index is already in the settings: the call that copies the index
  // leaves the file, and a later call removes it.
  if (GetSettingLong(kSection, "UserIndex", index)) {
    if (FileExists(kLegacyFile)) static_cast<void>(RemoveFile(kLegacyFile, true));
    return;
  }
  File legacy(kLegacyFile);
  if (!legacy.Open("r")) return;
  unsigned char bytes[4] = {};
  const bool read =
      legacy.Seek(kLegacyPathSize, 0) == kLegacyPathSize && legacy.Read(bytes, 4) == 4;
  static_cast<void>(legacy.Close());
  // Assembled lowest byte first: the bytes 5, 1, 0, 0 give 5 + 256 = 261. The top byte is widened
  // to unsigned because shifting it as an int could reach the sign bit. An index that cannot be
  // read becomes 0.
  index = read ? static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                           static_cast<std::uint32_t>(bytes[3]) << 24)
               : 0;
  static_cast<void>(SetSettingLong(kSection, "UserIndex", index));
}

/// The record's password verifier and the kept secret seal the new cache; a user without a
/// password is not cached.
void RewriteCache(const LoginResult& result, const PasswordVerifier* cached) {
  const platform::SecureBuffer& secret = GetSignedInUserSecret();
  if (secret.Empty()) return;
  PasswordVerifier verifier;
  // After a cache sign-in systemPath is empty and there is no database to ask, so the cached
  // verifier is used again.
  if (cached) {
    verifier = *cached;
  } else {
    File stream;
    const bool read = OpenUserDatabaseOnly(result.systemPath.c_str(), stream) &&
                      ReadPasswordVerifier(stream, result.userIndex, verifier);
    static_cast<void>(stream.Close());
    if (!read) return;
  }
  // A cache that cannot be written does not fail the sign-in.
  static_cast<void>(WriteLoginCache(result, verifier, secret));
}

bool SelectThenCache(const LoginPrompts& prompts, LoginResult& result) {
  if (!LoginSelectUser(prompts, result.systemPath.c_str(), result)) return false;
  RewriteCache(result, nullptr);
  return true;
}

// The rewrite stamps today's day, so the 14 days count anew from this sign-in.
bool CachedThenRewritten(const LoginPrompts& prompts, LoginResult& result) {
  PasswordVerifier verifier;
  if (!ReadLoginCache(prompts, result, verifier)) return false;
  RewriteCache(result, &verifier);
  return true;
}

}  // namespace

bool FindSystemPath(const LoginPrompts& prompts, LoginResult& result, bool& usedCache) {
  result.systemPath.clear();
  usedCache = false;
  char path[PathSize] = {};
  // Finding no directory is not an error yet; the checks below decide what happens.
  if (!DirectoryFromSettings(path)) static_cast<void>(DirectoryFromLegacyFile(path));
  char absolute[PathSize] = {};
  AbsoluteDirectoryList(path, absolute);
  result.systemPath = absolute;
  if (ReadsAsSystem(absolute, result)) return true;
  // Current is judged by the day alone. The caller must still open the cache with ReadLoginCache,
  // which can refuse it.
  if (IsLoginCacheCurrent()) {
    usedCache = true;
    return true;
  }
  // The buffer still holds the directory that failed, so the prompt starts from it.
  if (!prompts.inputDirectory || !prompts.inputDirectory(absolute, PathSize)) return false;
  char entered[PathSize] = {};
  AbsoluteDirectoryList(absolute, entered);
  if (!ReadsAsSystem(entered, result)) {
    WarningBox("無法讀取系統資訊");
    return false;
  }
  // Recorded only after it has read, so a mistyped directory does not replace the stored one.
  RememberSystemPath(entered);
  result.systemPath = entered;
  return true;
}

bool LoginUser(const LoginPrompts& prompts, LoginResult& result) {
  // Dropped before anything can fail, so RewriteCache cannot seal this user's cache with the
  // previous user's secret.
  DropSignedInUserSecret();
  bool usedCache = false;
  if (!FindSystemPath(prompts, result, usedCache)) return false;
  if (usedCache) return CachedThenRewritten(prompts, result);
  std::string unitId, unitName, userId, userName;
  if (ReadExternalIdentity(unitId, unitName, userId, userName)) {
    result.unitId = unitId;
    result.unit = unitName;
    result.code = userId;
    result.name = userName;
    if (!LoginExternalUser(result.systemPath.c_str(), unitName.c_str(), userName.c_str(),
                           userId.c_str(), "", result))
      return false;
    RewriteCache(result, nullptr);
    return true;
  }
  return SelectThenCache(prompts, result);
}

bool LoginInteractive(const LoginPrompts& prompts, LoginResult& result) {
  // On the cache path this is the only drop; LoginSelectUser repeats it because it can also be
  // called directly.
  DropSignedInUserSecret();
  bool usedCache = false;
  if (!FindSystemPath(prompts, result, usedCache)) return false;
  return usedCache ? CachedThenRewritten(prompts, result) : SelectThenCache(prompts, result);
}

bool LoginSelectUser(const LoginPrompts& prompts, const char* systemPath, LoginResult& result) {
  DropSignedInUserSecret();
  MigrateUserIndex();
  std::int32_t index = 0;
  static_cast<void>(GetSettingLong(kSection, "UserIndex", index));
  File stream;
  const bool opened = OpenUserDatabase(systemPath, stream);
  // The picker also takes over when the database does not open here. A count of 1 or less goes to
  // the direct check of record 0.
  if (!opened || GetUserCount(stream) > 1) {
    static_cast<void>(stream.Close());
    if (!prompts.selectUser || !prompts.selectUser(systemPath, index)) return false;
  } else {
    index = 0;
    SignInAnswer answer = SignInAnswer::Refused;
    while (answer == SignInAnswer::Refused) answer = CheckSignIn(stream, index, prompts);
    static_cast<void>(stream.Close());
    if (answer != SignInAnswer::Accepted) return false;
  }
  // Both branches closed the stream, so it is opened anew for the chosen record.
  const bool read = OpenUserDatabase(systemPath, stream) &&
                    ReadLoginRecord(stream, index, RecordNames::Read, result);
  static_cast<void>(stream.Close());
  if (!read) {
    // The password was already accepted at this point, so its secret must not outlive the failed
    // sign-in.
    DropSignedInUserSecret();
    WarningBox("無法載入使用者資訊");
    return false;
  }
  // Stored only after a complete sign-in, so a failed one does not change the next preselection.
  static_cast<void>(SetSettingLong(kSection, "UserIndex", index));
  return true;
}

bool LoadSystemInfo(const LoginPrompts& prompts, std::string& systemPath, UserSystemInfo& info) {
  LoginResult result;
  bool usedCache = false;
  if (!FindSystemPath(prompts, result, usedCache)) return false;
  if (!usedCache) {
    systemPath = result.systemPath;
    // Read a second time, because FindSystemPath keeps only the three agency texts.
    return ReadSystemInfo(systemPath.c_str(), info);
  }
  PasswordVerifier verifier;
  // This also keeps the cached user's secret, as an offline sign-in does.
  if (!ReadLoginCache(prompts, result, verifier)) return false;
  systemPath.clear();
  // Reset first, so that whatever the cache does not carry comes back as a default and not as the
  // caller's old value.
  info = UserSystemInfo();
  info.agencyName = result.agencyName;
  info.agencyCode = result.agencyCode;
  info.address = result.agencyAddress;
  info.paperDirectory = result.details.paperDirectory;
  info.dictionaryDirectory = result.details.dictionaryDirectory;
  info.dictionaryName = result.details.dictionaryName;
  info.issuingWords = result.details.issuingWords;
  return true;
}

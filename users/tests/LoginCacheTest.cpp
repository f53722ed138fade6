// The login cache: the days it signs in on, its seal against a changed byte and a wrong
// password, owner-only and never for a user without password, and its seal recomputed by
// outside libraries from the file's bytes.
#include "users/LoginCache.h"

#include <gtest/gtest.h>

#include <string>

#include "base/DateTime.h"
#include "base/Settings.h"
#include "platform/OwnerOnlyFile.h"
#include "testsupport/ToolRunner.h"
#include "users/Login.h"
#include "users/SignedInSecret.h"
#include "users/tests/LoginFixture.h"

namespace logintest {
namespace {

class LoginCacheTest : public LoginFixture {
 protected:
  /// The administrator signs in on 2026-03-04 with "Key42", which writes the cache; then the
  /// server goes away.
  void SignInAndGoOffline() {
    CreateDatabase("Key42");
    AddUser("秘書室", "A01", "王小明", 7, "pw");
    ASSERT_TRUE(SetSetting("ZVQEL", "LastSystemPath", system.c_str()));
    pick = 1;
    passwords = {};
    LoginResult result;
    // The picker of the fixture checks nothing: sign the user in as the picker would.
    prompts.selectUser = [this](const char*, std::int32_t& index) {
      File stream;
      EXPECT_TRUE(OpenUserDatabase(system.c_str(), stream));
      platform::SecureBuffer secret;
      EXPECT_EQ(PasswordCheck::Match, CheckUserPassword(stream, 1, "pw", secret));
      KeepSignedInUserSecret(std::move(secret));
      index = 1;
      return true;
    };
    ASSERT_TRUE(LoginInteractive(prompts, result));
    written = ReadWholeFile(LoginCachePath());
    ASSERT_EQ(static_cast<std::size_t>(kLoginCacheSize), written.size());
    ASSERT_TRUE(platform::RenameNoReplace(system, dir / "away"));
    DropSignedInUserSecret();
  }

  std::string written;
};

TEST_F(LoginCacheTest, SignsInFromItsDayToFourteenDaysLater) {
  SignInAndGoOffline();
  EXPECT_EQ(0600, platform::FilePermissions(LoginCachePath()));
  struct Case {
    int day;  // of March 2026; the cache was written on the 4th
    bool signsIn;
  };
  for (const Case c : {Case{4, true}, Case{18, true}, Case{19, false}, Case{3, false}}) {
    SCOPED_TRACE(c.day);
    ASSERT_TRUE(WriteWholeFile(LoginCachePath(), written));
    platform::SetTestClock({2026, 3, c.day, 8, 0, 0, 0, 0});
    passwords = {"PW"};
    directoryPrompts = 0;
    LoginResult result;
    ASSERT_EQ(c.signsIn, LoginUser(prompts, result));
    if (!c.signsIn) {
      // Without a current cache the directory is asked for (and cancelled here).
      EXPECT_EQ(1, directoryPrompts);
      continue;
    }
    EXPECT_EQ("", result.systemPath);
    EXPECT_EQ("王小明", result.name);
    EXPECT_EQ(0, result.rights);
    EXPECT_TRUE(result.dispatch);
    EXPECT_EQ(32u, GetSignedInUserSecret().Size());
    // Signed in again: a new period starts today.
    const std::string again = ReadWholeFile(LoginCachePath());
    const int today = TodayDayNumber();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&today), 4), again.substr(0, 4));
  }
}

TEST_F(LoginCacheTest, AChangedByteOrAWrongPasswordSignsNobodyIn) {
  SignInAndGoOffline();
  testing::internal::CaptureStderr();
  // A wrong password is asked again; a changed byte fails whatever is typed.
  passwords = {"nope", "pw"};
  LoginResult result;
  ASSERT_TRUE(LoginInteractive(prompts, result));
  EXPECT_EQ(std::vector<std::string>{"密碼不正確"}, boxes);
  for (const std::size_t at :
       {std::size_t{4}, std::size_t{210}, std::size_t{1061}, std::size_t{1064}, std::size_t{1070},
        std::size_t{1100}, std::size_t{1153}}) {
    SCOPED_TRACE(at);
    std::string changed = written;
    changed[at] = static_cast<char>(changed[at] ^ 1);
    ASSERT_TRUE(WriteWholeFile(LoginCachePath(), changed));
    passwords = {"pw", "pw", "pw"};
    EXPECT_FALSE(LoginInteractive(prompts, result));
    EXPECT_TRUE(GetSignedInUserSecret().Empty());
  }
  // A cache of the old form, without its seal, is refused.
  ASSERT_TRUE(WriteWholeFile(LoginCachePath(), written.substr(0, kLoginCacheBodySize)));
  passwords = {"pw"};
  EXPECT_FALSE(LoginInteractive(prompts, result));
  EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStderr().find("nope"));
}

TEST_F(LoginCacheTest, ACachedAdministratorHasNoSystemRights) {
  CreateDatabase("Key42");
  ASSERT_TRUE(SetSetting("ZVQEL", "LastSystemPath", system.c_str()));
  passwords = {"key42"};
  LoginResult result;
  ASSERT_TRUE(LoginInteractive(prompts, result));
  EXPECT_EQ(1, result.rights);
  ASSERT_TRUE(platform::RenameNoReplace(system, dir / "away"));
  passwords = {"key42"};
  ASSERT_TRUE(LoginInteractive(prompts, result));
  EXPECT_EQ(0, result.rights);
  EXPECT_EQ("系統管理員", result.name);
}

// The seal recomputed with libsodium's keyed BLAKE2b and the verifier with argon2id, as
// other libraries do them, from the file's bytes and the password.
constexpr char kSealCheck[] = R"(
import struct, sys, argon2, nacl.hash, nacl.encoding
b = open(sys.argv[1], 'rb').read()
assert len(b) == 1154, len(b)
assert b[1062:1066] == b'ZVS2'
salt = b[1066:1082]
ops, mem = struct.unpack_from('<II', b, 1082)
raw = argon2.low_level.hash_secret_raw(sys.argv[2].upper().encode(), salt, time_cost=ops,
    memory_cost=mem, parallelism=1, hash_len=64, type=argon2.low_level.Type.ID)
assert raw[:32] == b[1090:1122], 'verifier'
mac = nacl.hash.blake2b(b[:1122], digest_size=32, key=raw[32:], encoder=nacl.encoding.RawEncoder)
assert mac == b[1122:], 'keyed hash'
day, = struct.unpack_from('<i', b, 0)
print(day)
)";

TEST_F(LoginCacheTest, SealRecomputedByOutsideLibraries) {
  SignInAndGoOffline();
  const auto run = platform::test::RunToolCapturing(
      {"/usr/bin/python3", "-c", kSealCheck, LoginCachePath(), "pw"});
  ASSERT_EQ(0, run.status) << run.err;
  EXPECT_EQ(std::to_string(DayNumber(2026, 3, 4)) + "\n", run.out);
  const std::string files = AllFileBytes();
  for (const char* typed : {"Key42", "KEY42", "pw\0", "PW\0"})
    EXPECT_EQ(std::string::npos, files.find(std::string(typed) + '\0')) << typed;
}

}  // namespace
}  // namespace logintest

// The user database: the bytes of a new file, the record states and their counts, the
// finds per mode, the exclusive create, appends from two processes at once, and the file
// read by a reader written from the format's tables alone.
#include "users/UserDatabase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/SecureBuffer.h"
#include "testsupport/RunTogether.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "users/OnlinePresence.h"
#include "users/UserPassword.h"
#include "users/tests/UserStructReader.h"

namespace {

// Stored in fixed fields of 20 bytes each: the fourth word is read back at offset 608 of the
// header, which puts the first at 608 - 3 * 20 = 548.
const std::array<std::string, 5> kWords = {"府", "府二", "院", "院二", "處"};

// Gives each test its own system folder and one shared stream. An assertion that fails inside a
// helper leaves only that helper, so the test body goes on after it.
class UserDatabaseTest : public ::testing::Test {
 protected:
  // The environment variable is set before the caches are reset, so nothing remembered from an
  // earlier test's folder is used. The fixed clock is what lets tests compare record stamps byte
  // for byte.
  void SetUp() override {
    ClearError();
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ASSERT_TRUE(MakeDirectory((dir / "sys/data").c_str()));
    platform::SetTestClock({2026, 3, 4, 10, 20, 30, 55, 0});
  }
  void TearDown() override { static_cast<void>(stream.Close()); }

  // Leaves the stream open on a file holding one record, the administrator at index 0 with the
  // password "admin". Records added by Append therefore start at index 1.
  void Create() {
    ASSERT_TRUE(CreateUserDatabase(system.c_str(), nullptr, nullptr, kWords, "admin"));
    ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
  }
  // The last argument ends up as the telephone, which two of the tests read back as "123".
  void Append(const char* unit, const char* code, const char* name) {
    ASSERT_TRUE(AppendUserRecord(stream, unit, code, name, 0, nullptr, kWords, "123"));
  }
  // Reads through the path and not through the stream, so tests close the stream first to have
  // every write in the file.
  std::string FileBytes() { return ReadWholeFile(dir / "sys/data/zvqel.cfg"); }

  // Declared first because system is built from it. Members are destroyed in reverse order, so the
  // stream also goes before the folder that holds its file.
  platform::test::TempDir dir;
  std::string system = dir / "sys";
  File stream;
};

TEST_F(UserDatabaseTest, NewDatabaseBytes) {
  Create();
  static_cast<void>(stream.Close());
  const std::string bytes = FileBytes();
  // A header block of 1024 bytes and one record of the same size; record n starts at 1024 + 1024 *
  // n.
  ASSERT_EQ(2048u, bytes.size());
  const std::string sys = dir.path() + "/sys";
  // Lengths are given explicitly because the literals hold zero bytes. The parts add up to 6 + 2 +
  // 120 + 80 + 20 = 228, the offset where the paper directory begins.
  const std::string head[] = {
      std::string("ZVCFG\0", 6),   // magic
      std::string("\x10\x01", 2),  // format word 272
      std::string(120, '\0'),      // zero
      std::string(80, '\0'),       // agency name
      std::string(20, '\0'),       // agency code
  };
  std::string want;
  for (const std::string& part : head) want += part;
  EXPECT_TRUE(SameBytes(bytes.substr(0, want.size()), want));
  EXPECT_EQ(sys + "/qrn", std::string(bytes.c_str() + 228));                      // paper directory
  EXPECT_EQ(sys + "/dic", std::string(bytes.c_str() + 308));                      // dictionaries
  EXPECT_EQ("公文基本詞庫", std::string(bytes.c_str() + 388));                    // dictionary name
  EXPECT_EQ("院二", std::string(bytes.c_str() + 608));                            // fourth word
  // Little-endian: the leading 1 is the user count, already including the administrator.
  EXPECT_EQ(std::string("\1\0\0\0\0\0\0\0\0\0\0\0", 12), bytes.substr(896, 12));  // counts
  const std::string record = bytes.substr(1024);
  // The stamp is six 16-bit words, low byte first: ea 07 is 0x07ea = 2026. With 4 bytes of flags
  // and 12 of stamp before them, the purged byte is at 16 and the password format at 17.
  EXPECT_EQ(std::string("\0\0\0\0\xea\x07\x03\0\x04\0\x0a\0\x14\0\x1e\0\0\x01", 18),
            record.substr(0, 18));  // flags, stamp 2026-03-04 10:20:30, purged 0, format 1
  EXPECT_EQ("系統管理員", std::string(record.c_str() + 80));
  EXPECT_EQ("SYSTEM MANAGER", std::string(record.c_str() + 160));
  EXPECT_EQ(std::string("\1\0", 2), record.substr(260, 2));  // rights 1
  // Eight characters and a terminator fit the 10 bytes between offsets 262 and 272.
  EXPECT_EQ(8u, std::strlen(record.c_str() + 262));          // user key
  EXPECT_EQ(std::string(24, '\0'), record.substr(272, 24));  // no seed, no old password
  EXPECT_EQ(sys + "/qrn", std::string(record.c_str() + 456));
  // Runs to the end of the file, so it checks both that the tail is zero and that it is exactly
  // 1024 - 976 = 48 bytes long.
  EXPECT_EQ(std::string(48, '\0'), record.substr(976));
  // Creating the database also stores its system path as a setting, without the trailing slash.
  char saved[256] = {};
  EXPECT_TRUE(GetSetting("ZVQEL", "SystemPath 7.501", saved, sizeof saved));
  EXPECT_EQ(sys, saved);
}

TEST_F(UserDatabaseTest, CreateRefusesAnExistingFileAndAnEmptyPassword) {
  Create();
  // With a second record the file differs from a freshly created one, so an overwrite would show
  // in the byte comparison below.
  Append("A", "a1", "甲");
  static_cast<void>(stream.Close());
  const std::string before = FileBytes();
  ClearError();
  EXPECT_FALSE(CreateUserDatabase(system.c_str(), nullptr, nullptr, kWords, "other"));
  EXPECT_TRUE(HasError());
  EXPECT_NE(nullptr, std::strstr(GetErrorText(), "zvqel.cfg"));
  EXPECT_EQ(before, FileBytes());

  // A folder with no database in it, so the refusals here can come only from the missing password.
  // Afterwards no database may be found there.
  platform::test::TempDir other;
  ASSERT_TRUE(MakeDirectory((other / "data").c_str()));
  EXPECT_FALSE(CreateUserDatabase(other.path().c_str(), nullptr, nullptr, kWords, ""));
  EXPECT_FALSE(CreateUserDatabase(other.path().c_str(), nullptr, nullptr, kWords, nullptr));
  EXPECT_FALSE(IsUserDatabase(other.path().c_str()));
  EXPECT_TRUE(IsUserDatabase(system.c_str()));
}

TEST_F(UserDatabaseTest, OpenCopiesAnOldDatabaseIntoTheDataFolder) {
  Create();
  static_cast<void>(stream.Close());
  // Only the file itself is placed here, with no data folder; opening has to make the folder as
  // well as the copy. The original stays in place.
  platform::test::TempDir old;
  ASSERT_TRUE(WriteWholeFile(old / "zvqel.cfg", FileBytes()));
  ASSERT_TRUE(OpenUserDatabase(old.path().c_str(), stream));
  EXPECT_EQ(1, GetUserCount(stream));
  static_cast<void>(stream.Close());
  EXPECT_EQ(FileBytes(), ReadWholeFile(old / "data/zvqel.cfg"));
  EXPECT_TRUE(platform::PathExists(old / "zvqel.cfg"));
}

TEST_F(UserDatabaseTest, StatesAndCounts) {
  Create();
  Append("A", "a1", "甲");
  Append("A", "a2", "乙");
  struct Step {
    const char* what;
    bool (*op)(File&, std::int32_t);
    std::int32_t index;
    bool deleted, purged;
    std::int32_t deletedCount;
  };
  // The steps build on each other, so their order matters. The deleted count covers records that
  // are deleted but not yet purged: purging record 1 takes it from 1 to 0, while purging the
  // current record 2 sets both flags and leaves it at 0. Repeating a delete or restoring a purged
  // record succeeds without changing anything.
  const Step steps[] = {
      {"delete", &DeleteUserRecord, 1, true, false, 1},
      {"delete again", &DeleteUserRecord, 1, true, false, 1},
      {"restore", &RestoreUserRecord, 1, false, false, 0},
      {"delete", &DeleteUserRecord, 1, true, false, 1},
      {"purge the deleted", &PurgeUserRecord, 1, true, true, 0},
      {"restore the purged", &RestoreUserRecord, 1, true, true, 0},
      {"purge a current one", &PurgeUserRecord, 2, true, true, 0},
  };
  for (const Step& s : steps) {
    EXPECT_TRUE(s.op(stream, s.index)) << s.what;
    EXPECT_EQ(s.deleted, IsUserDeleted(stream, s.index)) << s.what;
    EXPECT_EQ(s.purged, IsUserPurged(stream, s.index)) << s.what;
    EXPECT_EQ(s.deletedCount, GetDeletedUserCount(stream)) << s.what;
  }
  // Purged records keep their slots, so indexes stay valid and the total remains the administrator
  // plus two.
  EXPECT_EQ(3, GetUserCount(stream));
}

TEST_F(UserDatabaseTest, FindsAndListsPerMode) {
  Create();
  Append("A", "a1", "甲");  // 1 current
  Append("B", "b1", "乙");  // 2 deleted
  Append("B", "b2", "丙");  // 3 purged
  Append("B", "b2", "丙");  // 4 current twin of the purged
  Append("C", "c1", "丁");  // 5 deleted
  ASSERT_TRUE(DeleteUserRecord(stream, 2));
  ASSERT_TRUE(PurgeUserRecord(stream, 3));
  ASSERT_TRUE(DeleteUserRecord(stream, 5));
  // A wrong count planted on purpose: only records 2 and 5 are deleted and not purged.
  ASSERT_TRUE(SetDeletedUserCount(stream, 9));
  struct Find {
    const char* unit;
    const char* code;
    const char* name;
    int mode;
    std::int32_t want;
  };
  // -1 means no match. Purged record 3 is found in neither mode, so "b2" gives its twin at 4. The
  // last row shows that codes compare with case and that a name must match whole.
  const Find finds[] = {
      {"A", "a1", "甲", USER_CURRENT, 1},  {"A", "a1", "甲", USER_DELETED, -1},
      {"B", "b1", "乙", USER_CURRENT, -1}, {"B", "b1", "乙", USER_DELETED, 2},
      {"B", "b2", "丙", USER_CURRENT, 4},  {"B", "b2", "丙", USER_DELETED, -1},
      {"C", "c1", "丁", USER_DELETED, 5},  {"a", "A1", "甲甲", USER_CURRENT, -1},
  };
  for (const Find& f : finds) {
    EXPECT_EQ(f.want, FindUserByCode(stream, f.code, f.mode)) << f.code << f.mode;
    EXPECT_EQ(f.want, FindUserByName(stream, f.name, f.mode)) << f.code << f.mode;
    EXPECT_EQ(f.want, FindUserByUnitAndName(stream, f.unit, f.name, f.mode)) << f.code;
  }
  StringList list;
  ListUserCodes(stream, list, USER_DELETED);
  ASSERT_EQ(2, list.GetCount());
  EXPECT_STREQ("b1", list.GetAt(0));
  EXPECT_EQ(2, GetDeletedUserCount(stream));  // rewritten from the scan
  // The result matches the index of the first record listed, here 0 for the administrator and 4
  // for unit B below. The list is refilled, not extended, and C is absent because its one user is
  // deleted.
  EXPECT_EQ(0, ListUserUnits(stream, list, USER_CURRENT));
  ASSERT_EQ(3, list.GetCount());  // 系統管理員, A, B
  EXPECT_STREQ("B", list.GetAt(2));
  Append("B", "b3", "丙");
  EXPECT_EQ(4, ListUserNamesInUnit(stream, list, "B", USER_CURRENT));
  EXPECT_EQ(2, list.GetCount());  // duplicates kept
}

TEST_F(UserDatabaseTest, ScansTrustNoStoredCount) {
  Create();
  Append("A", "a1", "甲");
  // Scans are limited by the records really present: the count says 500, the file holds 2.
  ASSERT_TRUE(SetUserCount(stream, 500));  // more than the file holds
  EXPECT_EQ(2, ScannableUserCount(stream));
  EXPECT_EQ(1, FindUserByCode(stream, "a1", USER_CURRENT));
  // A negative count leaves nothing to scan, so lists come back empty with -1. Appending is
  // refused, since the count is what would place the new record.
  ASSERT_TRUE(SetUserCount(stream, -3));
  StringList list;
  EXPECT_EQ(-1, ListUserUnits(stream, list, USER_CURRENT));
  EXPECT_EQ(0, list.GetCount());
  ClearError();
  EXPECT_FALSE(AppendUserRecord(stream, "A", "x", "x", 0, nullptr, kWords, ""));
  EXPECT_STREQ("資料庫記錄的人數不對", GetErrorText());
}

TEST_F(UserDatabaseTest, MainDetailsAndAdministratorRights) {
  Create();
  UserSystemInfo info;
  ASSERT_TRUE(ReadSystemInfoBlock(stream, info));
  // The trailing spaces are gone when the name is read back below.
  info.agencyName = "機關  ";
  info.agencyCode = "12345678901234567";
  info.issuingWords[4] = std::string(20, 'W');  // exactly full: no terminator
  ASSERT_TRUE(WriteSystemInfoBlock(stream, info));
  Append("A", "a1", "甲");
  ASSERT_TRUE(ReadSystemInfo(system.c_str(), info));
  EXPECT_EQ("機關", info.agencyName);
  EXPECT_EQ(std::string(20, 'W'), info.issuingWords[4]);

  // Record 0 keeps rights 1 whatever is written, here 2, so the administrator cannot lose them;
  // record 1 takes the 7 as given.
  ASSERT_TRUE(WriteUserMain(stream, 0, "U", "C", "N", 2));
  ASSERT_TRUE(WriteUserMain(stream, 1, "U1", "C1", "N1", 7));
  UserMain user;
  ASSERT_TRUE(ReadUserMain(stream, 0, user));
  EXPECT_EQ(1, user.rights);
  ASSERT_TRUE(ReadUserMain(stream, 1, user));
  EXPECT_EQ(7, user.rights);
  EXPECT_EQ("C1", user.code);

  UserDetails details;
  ASSERT_TRUE(ReadUserDetails(stream, 1, details));
  EXPECT_EQ(info.paperDirectory, details.paperDirectory);  // inherited from the block
  EXPECT_EQ("123", details.telephone);
  details.telephone = std::string(25, '9');
  details.issuingWords[0] = "字字字字字字字字字字字";  // 22 bytes: cut to 20 on a character
  ASSERT_TRUE(WriteUserDetails(stream, 1, details));
  ASSERT_TRUE(ReadUserDetails(stream, 1, details));
  EXPECT_EQ(std::string(20, '9'), details.telephone);
  EXPECT_EQ("字字字字字字字字字字", details.issuingWords[0]);
}

TEST_F(UserDatabaseTest, PasswordsAreHashedAndChecked) {
  Create();
  Append("A", "a1", "甲");
  platform::SecureBuffer secret;
  struct Case {
    const char* written;
    const char* typed;
    PasswordCheck want;
  };
  // Letter case is ignored but a trailing space counts. An empty stored password matches only
  // empty input.
  const Case cases[] = {
      {"abcdefghij123456789", "ABCDEFGHIJ123456789", PasswordCheck::Match},
      {"Secret", "secret", PasswordCheck::Match},
      {"Secret", "secret ", PasswordCheck::Mismatch},
      {"密碼x", "密碼X", PasswordCheck::Match},
      {"", "", PasswordCheck::Match},
      {"", "x", PasswordCheck::Mismatch},
      {"x", "", PasswordCheck::Mismatch},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteUserPassword(stream, 1, c.written));
    EXPECT_EQ(*c.written != 0, HasUserPassword(stream, 1)) << c.written;
    EXPECT_EQ(c.want, CheckUserPassword(stream, 1, c.typed, secret)) << c.written;
    // The secret is 32 bytes only after a match against a real password. The buffer is reused
    // between cases, so a mismatch must also empty what the match before it left.
    EXPECT_EQ(c.want == PasswordCheck::Match && *c.written ? 32u : 0u, secret.Size());
  }
  // The administrator's password was given at creation; nothing of it is stored in clear.
  EXPECT_EQ(PasswordCheck::Match, CheckUserPassword(stream, 0, "ADMIN", secret));
  platform::SecureBuffer again;
  ASSERT_TRUE(WriteUserPassword(stream, 0, "admin"));
  EXPECT_EQ(PasswordCheck::Match, CheckUserPassword(stream, 0, "admin", again));
  EXPECT_NE(0, std::memcmp(secret.Data(), again.Data(), 32));  // a new salt, a new secret
  static_cast<void>(stream.Close());
  EXPECT_EQ(std::string::npos, FileBytes().find("ADMIN"));
}

TEST_F(UserDatabaseTest, PasswordsOfOtherProgramsAndCostsAreUnverifiable) {
  Create();
  static_cast<void>(stream.Close());
  std::string bytes = FileBytes();
  const std::string withHash = bytes;
  // Byte 17 is the password format and 280 lies in the older password field. A nonzero byte there
  // still counts as having a password, though it cannot be checked.
  bytes[1024 + 17] = 0;  // no hash, but an old scrambled field
  bytes[1024 + 280] = 0x5a;
  ASSERT_TRUE(WriteWholeFile(dir / "sys/data/zvqel.cfg", bytes));
  ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
  platform::SecureBuffer secret;
  EXPECT_TRUE(HasUserPassword(stream, 0));
  EXPECT_EQ(PasswordCheck::Unverifiable, CheckUserPassword(stream, 0, "admin", secret));
  UserMain user;
  EXPECT_TRUE(ReadUserMain(stream, 0, user));  // every other field still reads
  EXPECT_EQ("SYSTEM MANAGER", user.code);
  static_cast<void>(stream.Close());

  // Offsets 18 and 22 hold the passes and the memory in KiB as 32-bit little-endian numbers, so +3
  // is the top byte. 0x7f there asks for over two billion passes and 0x40 for at least 2^30 KiB,
  // or 1 TiB; such costs must be turned down before any hashing starts.
  for (auto [at, value] : {std::pair{17, 2}, {18 + 3, 0x7f}, {22 + 3, 0x40}}) {
    bytes = withHash;
    bytes[1024 + at] = static_cast<char>(value);  // unknown format, huge passes, huge memory
    ASSERT_TRUE(WriteWholeFile(dir / "sys/data/zvqel.cfg", bytes));
    ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
    EXPECT_EQ(PasswordCheck::Unverifiable, CheckUserPassword(stream, 0, "admin", secret)) << at;
    static_cast<void>(stream.Close());
  }
}

TEST_F(UserDatabaseTest, TwoProcessesAppendingAndCountingLoseNothing) {
  // Drops the fixed time from SetUp.
  platform::ResetTestClock();
  Create();
  constexpr int kEach = 15;
  const auto statuses =
      platform::test::RunTogether(2, [&](int index, const std::function<void()>& waitForStart) {
        // Each process opens its own file, and does so before waiting, so that both start
        // appending at the same moment. The return values 1, 2 and 3 tell a failed open, append or
        // close apart in the statuses.
        File own;
        if (!OpenUserDatabase(system.c_str(), own)) return 1;
        waitForStart();
        const std::string unit = index == 0 ? "P" : "Q";
        for (int i = 0; i < kEach; ++i) {
          const std::string code = unit + std::to_string(i);
          if (!AppendUserRecord(own, unit.c_str(), code.c_str(), "n", 0, nullptr, kWords, "") ||
              !AdjustOnlineCount(own, true))
            return 2;
        }
        return own.Close() ? 0 : 3;
      });
  EXPECT_EQ((std::vector<int>{0, 0}), statuses);

  // This stream was opened when the count was 1, so the counts have to be read from the file
  // again. A lost update would give fewer than 31 users or 30 online.
  EXPECT_EQ(1 + 2 * kEach, GetUserCount(stream));
  EXPECT_EQ(2 * kEach, GetOnlineCount(stream));
  std::set<std::string> keys, codes;
  for (int i = 0; i < GetUserCount(stream); ++i) {
    UserMain user;
    ASSERT_TRUE(ReadUserMain(stream, i, user));
    keys.insert(user.userKey);
    codes.insert(user.code);
  }
  // Two appends landing in one slot would lose a code, and keys made alike in both processes would
  // collapse in the set; both must reach 31.
  EXPECT_EQ(1u + 2 * kEach, keys.size());
  EXPECT_EQ(1u + 2 * kEach, codes.size());
}

TEST_F(UserDatabaseTest, ReadByAReaderWrittenFromTheTables) {
  Create();
  Append("單位", "甲01", "王小明");
  ASSERT_TRUE(DeleteUserRecord(stream, 1));
  // The close is checked here because another program reads the file next.
  ASSERT_TRUE(static_cast<bool>(stream.Close()));
  const auto run = platform::test::RunToolCapturing(
      {"/usr/bin/python3", "-c", userdbtest::kStructReader, dir / "sys/data/zvqel.cfg"});
  ASSERT_EQ(0, run.status) << run.err;
  const std::string sys = dir.path() + "/sys";
  // The reader prints UTF-8; compare with the Big5 texts through the same decoding.
  const std::string want = "2 1 0 ||" + sys + "/qrn|" + sys +
                           "/dic|\xe5\x85\xac\xe6\x96\x87\xe5\x9f\xba\xe6\x9c\xac"
                           "\xe8\xa9\x9e\xe5\xba\xab|";
  // Position 0 means the output begins with this text: two users, one deleted, none online, then
  // empty agency name and code.
  EXPECT_EQ(0u, run.out.find(want)) << run.out;
  EXPECT_NE(std::string::npos, run.out.find("\n0 0 0 0 2026-03-04 10:20:30 1 1 8 1 8 0 "))
      << run.out;
  // The line for record 1 starts with its index and then the deleted flag, set by the delete
  // above.
  EXPECT_NE(std::string::npos, run.out.find("\n1 1 0 0 2026-03-04 10:20:30 0 0 0 0 8 0 "))
      << run.out;
  EXPECT_NE(std::string::npos, run.out.find("|123\n")) << run.out;
}

}  // namespace

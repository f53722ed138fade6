// The sign-in: where the system directory comes from, the single-user and picker sequences
// with the administrator's first password, the trusted outside identity, the batch sign-in,
// and the system information read without a user.
#include "users/Login.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Settings.h"
#include "platform/Big5.h"
#include "platform/SecureBuffer.h"
#include "testsupport/PosixSupport.h"
#include "users/ExternalLogin.h"
#include "users/LoginByName.h"
#include "users/LoginCache.h"
#include "users/SignedInSecret.h"
#include "users/UserRecordLayout.h"
#include "users/tests/LoginFixture.h"

namespace logintest {
namespace {

using LoginTest = LoginFixture;

// Runs the sign-in functions against a user database made in a temporary system directory, with
// the fixture's scripted answers in place of dialogs. A test queues typed passwords, sets the
// picked user or the directory answer, signs in, and then compares the result, the message boxes,
// the stored settings and the files left behind. An empty password queue, a negative pick and a
// null directory answer each act as a cancelled prompt. Boxes, notes and preselected indexes pile
// up within a test, so loops clear those they compare. The helper here reads a setting back, and
// an absent key and an empty one both come out as "".
std::string Setting(const char* key) {
  char value[256] = {};
  static_cast<void>(GetSetting("ZVQEL", key, value, sizeof value));
  return value;
}

TEST_F(LoginTest, SystemDirectoryFromTheKeysTheLegacyFileOrThePrompt) {
  CreateDatabase("admin");
  // An existing directory without a user database, so that the prompt gets an answer that cannot
  // be read.
  const std::string unreadable = dir / "empty";
  ASSERT_TRUE(MakeDirectory(unreadable.c_str()));
  // The legacy file lies in the current directory.
  const std::string cwd = dir / "cwd";
  ASSERT_TRUE(MakeDirectory(cwd.c_str()));
  // The current directory belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  const std::string old = platform::CurrentDirectory();
  ASSERT_TRUE(platform::test::ChangeDirectory(cwd));
  struct Case {
    const char* name;
    const char* versionKey;  // the values of the three keys; null: absent
    const char* lastKey;
    const char* oldKey;
    bool legacyFile;
    const std::string* answer;  // the prompt's answer; null: cancelled
    bool found;
    const char* wantVersionKey;  // after the run
    const char* wantLastKey;
    const char* wantBox;
  };
  const char* sys = system.c_str();
  // The version key and the last key are used as they stand, and neither is copied to the other.
  // The old key, the legacy file and an accepted prompt answer fill both. A cancelled or
  // unreadable answer stores nothing.
  const Case cases[] = {
      {"version key", sys, nullptr, nullptr, false, nullptr, true, sys, "", nullptr},
      {"last key only", nullptr, sys, nullptr, false, nullptr, true, "", sys, nullptr},
      {"old key copied", nullptr, nullptr, sys, false, nullptr, true, sys, sys, nullptr},
      {"legacy file", nullptr, nullptr, nullptr, true, nullptr, true, sys, sys, nullptr},
      {"prompt answered", nullptr, nullptr, nullptr, false, &system, true, sys, sys, nullptr},
      {"prompt cancelled", nullptr, nullptr, nullptr, false, nullptr, false, "", "", nullptr},
      {"prompt unreadable", nullptr, nullptr, nullptr, false, &unreadable, false, "", "",
       "無法讀取系統資訊"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases rely on this to drop the values set before: the second expects an empty version
    // key although the first has just set it.
    ResetSettingsCache();
    boxes.clear();
    directoryPrompts = 0;
    if (c.versionKey) {
      ASSERT_TRUE(SetSetting("ZVQEL", "SystemPath 7.501", c.versionKey));
    }
    if (c.lastKey) {
      ASSERT_TRUE(SetSetting("ZVQEL", "LastSystemPath", c.lastKey));
    }
    if (c.oldKey) {
      ASSERT_TRUE(SetSetting("ZVQEL", "SystemPath", c.oldKey));
    }
    // The legacy file is 84 bytes: the path from byte 0, padded with zeros, and the user index in
    // the last four, bytes 80 to 83. The replace swaps as many bytes as the path is long, so the
    // length stays 84; the index is 0 here.
    std::string legacy(84, '\0');
    legacy.replace(0, system.size(), system);
    if (c.legacyFile) {
      ASSERT_TRUE(WriteWholeFile(cwd + "/qeluser.cfg", legacy));
    }
    directoryAnswer = c.answer;
    LoginResult result;
    // Starts as true so that the check below proves the call itself sets it to false.
    bool usedCache = true;
    EXPECT_EQ(c.found, FindSystemPath(prompts, result, usedCache));
    EXPECT_FALSE(usedCache);
    if (c.found) {
      EXPECT_EQ(system, result.systemPath);
    }
    EXPECT_EQ(c.wantVersionKey, Setting("SystemPath 7.501"));
    EXPECT_EQ(c.wantLastKey, Setting("LastSystemPath"));
    // The condition groups as (answer or not found), so the last three cases expect one prompt and
    // the others none. An unreadable answer is not asked for again: its count is 1 too.
    EXPECT_EQ(c.answer || !c.found ? 1 : 0, directoryPrompts);
    EXPECT_EQ(c.wantBox ? std::vector<std::string>{c.wantBox} : std::vector<std::string>{}, boxes);
    // Otherwise the prompt cases after "legacy file" would find the path in it and never ask.
    static_cast<void>(platform::DeleteFile(cwd + "/qeluser.cfg"));
  }
  ASSERT_TRUE(platform::test::ChangeDirectory(old));
}

TEST_F(LoginTest, TheOldUserIndexMovesIntoTheSettingsThenItsFileGoes) {
  CreateDatabase("admin");
  // Two more users make records 1 and 2, so that index 2 of the legacy file names a real record.
  AddUser("秘書室", "A01", "王小明", 0, nullptr);
  AddUser("秘書室", "A02", "李大同", 0, nullptr);
  const std::string cwd = dir / "cwd";
  ASSERT_TRUE(MakeDirectory(cwd.c_str()));
  const std::string old = platform::CurrentDirectory();
  ASSERT_TRUE(platform::test::ChangeDirectory(cwd));
  // The path part stays empty, as LoginSelectUser is given the system directory; only the index
  // behind it matters.
  std::string legacy(80, '\0');
  // The length is given because the text holds zero bytes; without it the string would end after
  // the first byte.
  legacy += std::string("\2\0\0\0", 4);  // user index 2
  ASSERT_TRUE(WriteWholeFile(cwd + "/qeluser.cfg", legacy));
  pick = 1;
  LoginResult result;
  EXPECT_TRUE(LoginSelectUser(prompts, system.c_str(), result));
  // The first start takes index 2 from the file and stores the picked 1 in the settings, but
  // leaves the file. Only the second start, which finds the setting, removes it.
  EXPECT_TRUE(platform::PathExists(cwd + "/qeluser.cfg"));
  EXPECT_TRUE(LoginSelectUser(prompts, system.c_str(), result));
  EXPECT_FALSE(platform::PathExists(cwd + "/qeluser.cfg"));
  // 2 came from the legacy file, 1 from the setting that the first pick wrote.
  EXPECT_EQ((std::vector<std::int32_t>{2, 1}), preselected);
  EXPECT_EQ("1", Setting("UserIndex"));
  ASSERT_TRUE(platform::test::ChangeDirectory(old));
}

TEST_F(LoginTest, OneUserIsAskedUntilThePasswordMatches) {
  CreateDatabase("Admin9");
  ASSERT_TRUE(SetSetting("ZVQEL", "LastSystemPath", system.c_str()));
  // The second entry differs from the stored "Admin9" only in case and must match, as passwords
  // are compared without regard to case.
  passwords = {"wrong", "ADMIN9"};
  LoginResult result;
  ASSERT_TRUE(LoginInteractive(prompts, result));
  EXPECT_EQ(std::vector<std::string>{"密碼不正確"}, boxes);
  EXPECT_EQ(0, result.userIndex);
  EXPECT_EQ(1, result.rights);
  EXPECT_EQ("系統管理員", result.name);
  EXPECT_EQ(32u, GetSignedInUserSecret().Size());
  EXPECT_EQ("0", Setting("UserIndex"));
  // The administrator is the only record, so the sign-in asks for the password directly and never
  // shows the picker.
  EXPECT_TRUE(preselected.empty());

  // With nothing queued the prompt is cancelled. The secret kept by the sign-in above must then be
  // gone, so that a failed attempt does not leave the former user signed in.
  passwords = {};
  EXPECT_FALSE(LoginInteractive(prompts, result));
  EXPECT_TRUE(GetSignedInUserSecret().Empty());
}

TEST_F(LoginTest, AnAdministratorWithoutPasswordSetsOneFirst) {
  CreateDatabase("");
  ASSERT_TRUE(SetSetting("ZVQEL", "LastSystemPath", system.c_str()));
  // Cancelled at the second prompt: no sign-in, still no password.
  passwords = {"first"};
  LoginResult result;
  EXPECT_FALSE(LoginInteractive(prompts, result));
  File stream;
  ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
  // The first of the two entries alone must not be stored: the password is written only after the
  // confirmation agrees.
  EXPECT_FALSE(HasUserPassword(stream, 0));

  // The cancelled attempt has already left its two prompts here, which would upset the comparison
  // of the pairs.
  notes.clear();
  // Three pairs: "one" and "two" differ and give the first box; two empty entries agree but are
  // not allowed and give the second; the "Good1" pair is accepted and signs in.
  passwords = {"one", "two", "", "", "Good1", "Good1"};
  ASSERT_TRUE(LoginInteractive(prompts, result));
  EXPECT_EQ((std::vector<std::string>{"請將兩密碼輸入成一致，以避免密碼設定錯誤",
                                      "輸入值不合法，請重新輸入"}),
            boxes);
  // Each pair: the password, then the same typed again to confirm it.
  std::vector<std::string> pairs;
  for (int i = 0; i < 3; ++i) {
    pairs.push_back("請設定系統管理員密碼：");
    pairs.push_back("請再輸入一次系統管理員密碼，以確認：");
  }
  EXPECT_EQ(pairs, notes);
  EXPECT_EQ(32u, GetSignedInUserSecret().Size());
  platform::SecureBuffer secret;
  EXPECT_EQ(PasswordCheck::Match, CheckUserPassword(stream, 0, "GOOD1", secret));
  // No typed text reaches a file.
  const std::string files = AllFileBytes();
  // The upper-case form is looked for as well, because the check accepts it and it would give the
  // password away just as much.
  for (const char* typed : {"Good1", "GOOD1", "first", "one", "two"})
    EXPECT_EQ(std::string::npos, files.find(typed)) << typed;
}

TEST_F(LoginTest, SeveralUsersGoThroughThePickerWithTheStoredIndex) {
  CreateDatabase("admin");
  AddUser("秘書室", "A01", "王小明", 0, "pw");
  AddUser("秘書室", "A02", "李大同", 7, nullptr);
  ASSERT_TRUE(SetSetting("ZVQEL", "LastSystemPath", system.c_str()));
  // Record 2 is the last of three (the administrator is 0), and the picker must open on it.
  ASSERT_TRUE(SetSetting("ZVQEL", "UserIndex", "2"));
  pick = 2;
  LoginResult result;
  ASSERT_TRUE(LoginInteractive(prompts, result));
  EXPECT_EQ(std::vector<std::int32_t>{2}, preselected);
  EXPECT_EQ("李大同", result.name);
  EXPECT_EQ("A02", result.code);
  // The record was stored with rights 7, yet the interactive sign-in gives 0 and sets dispatch
  // instead.
  EXPECT_EQ(0, result.rights);
  EXPECT_TRUE(result.dispatch);
  EXPECT_EQ("555", result.details.telephone);
  // A user without password is never cached.
  EXPECT_FALSE(platform::PathExists(LoginCachePath()));

  pick = -1;
  EXPECT_FALSE(LoginInteractive(prompts, result));
}

TEST_F(LoginTest, TheOutsideIdentityComesOnlyFromATrustedFile) {
  CreateDatabase("admin");
  AddUser("秘書室", "A01", "王小明", 0, "pw");
  ASSERT_TRUE(SetSetting("ZVQEL", "LastSystemPath", system.c_str()));
  const std::string etc = dir / "etc";
  ASSERT_TRUE(MakeDirectory(etc.c_str()));
  const std::string account = platform::AccountName();
  ASSERT_FALSE(account.empty());
  // Values end at the first blank: "07 x" must give "07" and "陳美 玲" must give "陳美", as checked at
  // the end of the loop.
  const std::string mine = "[" + account +
                           "]\nqelunitid=07 x\nqelunitname=人事室\nqeluserid=B77\n"
                           "qelusername=陳美 玲\n";
  const std::string others =
      "[someone-else]\nqelunitid=07\nqelunitname=人事室\n"
      "qeluserid=B77\nqelusername=陳美\n";
  struct Case {
    const char* name;
    std::string text;
    unsigned fileMode;
    unsigned dirMode;
    bool foreignOwner;  // the file belongs to neither root nor the trusted owner
    bool trusted;
  };
  // Each refused case breaks a single condition, so a failure points to the check concerned. They
  // come before the trusted ones because a trusted identity adds a user record, which would spoil
  // their count of 2.
  const Case cases[] = {
      {"wrong owner", mine, 0644, 0755, true, false},
      {"group-writable file", mine, 0664, 0755, false, false},
      {"directory open to all", mine, 0644, 0777, false, false},
      {"another account's section", others, 0644, 0755, false, false},
      {"trusted", mine, 0644, 0755, false, true},
      {"trusted again", mine, 0644, 0755, false, true},
  };
  // The files made here belong to the account running the test, so that account is normally the
  // trusted owner.
  const unsigned me = ::getuid();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new file is needed each time: the first case may have given the old one to another owner,
    // which it would keep if it were only written over.
    static_cast<void>(platform::DeleteFile(etc + "/identity"));
    // The file is UTF-8, as the machine's other configuration files.
    ASSERT_TRUE(WriteWholeFile(etc + "/identity", platform::Big5ToUtf8(c.text)));
    ASSERT_TRUE(platform::test::SetMode(etc + "/identity", c.fileMode));
    ASSERT_TRUE(platform::test::SetMode(etc, c.dirMode));
    unsigned trustedOwner = me;
    // Only root can give a file away. Any other account keeps the file and names a different
    // trusted owner, me + 1, which makes the file foreign in the same way.
    if (c.foreignOwner && platform::test::RunningAsRoot()) {
      ASSERT_TRUE(platform::test::GiveTo(etc + "/identity", 4242));
    } else if (c.foreignOwner) {
      trustedOwner = me + 1;
    }
    platform::SetOutsideIdentityStore(etc + "/identity", trustedOwner);
    preselected.clear();
    pick = 1;
    passwords = {"pw"};
    LoginResult result;
    ASSERT_TRUE(LoginUser(prompts, result));
    File stream;
    ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
    // Without a trusted identity the sign-in falls back to the picker, which runs once and yields
    // record 1, and the database still has its two users.
    if (!c.trusted) {
      EXPECT_EQ(1u, preselected.size());
      EXPECT_EQ("王小明", result.name);
      EXPECT_EQ(2, GetUserCount(stream));
      continue;
    }
    // A trusted identity signs in with no picker at all.
    EXPECT_TRUE(preselected.empty());
    EXPECT_EQ("07", result.unitId);
    EXPECT_EQ("人事室", result.unit);
    EXPECT_EQ("陳美", result.name);
    EXPECT_EQ("B77", result.code);
    EXPECT_EQ(0, result.rights);
    // Added once, with rights 0 and no password; the second start finds the same record.
    EXPECT_EQ(3, GetUserCount(stream));
    EXPECT_EQ(2, result.userIndex);
    EXPECT_FALSE(HasUserPassword(stream, 2));
    // A user without a password has no secret to keep.
    EXPECT_TRUE(GetSignedInUserSecret().Empty());
  }
}

TEST_F(LoginTest, BatchSignInByCodeUnitAndName) {
  // The administrator is left without a password, for the case below that tries an empty one.
  CreateDatabase("");
  AddUser("秘書室", "A01", "王小明", 3, "secret");
  const std::int32_t gone = AddUser("秘書室", "A02", "李大同", 0, "secret");
  const std::int32_t old = AddUser("秘書室", "A03", "林舊", 0, nullptr);
  {
    File stream;
    ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
    ASSERT_TRUE(DeleteUserRecord(stream, gone));
    // A password in the old scrambled field, which no check can verify.
    ASSERT_TRUE(userdb::SeekTo(stream, userdb::RecordOffset(old, userdb::kPasswordSeed)));
    ASSERT_TRUE(stream.Write("\x11\x22\x33\x44\x55", 5));
    ASSERT_TRUE(stream.Close());
  }
  struct Case {
    const char* code;
    const char* unit;
    const char* name;
    const char* password;
    const char* wantBox;  // null: signed in
  };
  // The password may be typed in either case, but the code must match exactly: "a01" is not found.
  // A deleted user gives the same box as an unknown one. An empty password does not sign in the
  // administrator who has none, nor the user with only the old field, who gets a different box.
  const Case cases[] = {
      {"A01", "秘書室", "王小明", "secret", nullptr},
      {"A01", "秘書室", "王小明", "SECRET", nullptr},
      {"A01", "秘書室", "王小明", "secreT!", "使用者密碼錯誤"},
      {"a01", "秘書室", "王小明", "secret", "找不到指定的使用者"},
      {"A02", "秘書室", "李大同", "secret", "找不到指定的使用者"},
      {"SYSTEM MANAGER", "系統管理員", "系統管理員", "", "使用者密碼錯誤"},
      {"A03", "秘書室", "林舊", "", "密碼不正確"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.password);
    boxes.clear();
    LoginResult result;
    EXPECT_EQ(c.wantBox == nullptr,
              LoginByName(system.c_str(), c.code, c.unit, c.name, c.password, result));
    EXPECT_EQ(c.wantBox ? std::vector<std::string>{c.wantBox} : std::vector<std::string>{}, boxes);
    if (!c.wantBox) {
      EXPECT_EQ(1, result.userIndex);
      // The stored 3 arrives unchanged here, unlike in the interactive sign-in.
      EXPECT_EQ(3, result.rights);
    }
  }
  // Two of the cases above signed in, and still neither the stored user index nor the login cache
  // was written, so a batch run leaves the next interactive start as it was.
  EXPECT_EQ("", Setting("UserIndex"));
  EXPECT_FALSE(platform::PathExists(LoginCachePath()));
  boxes.clear();
  LoginResult result;
  EXPECT_FALSE(LoginByName((dir / "nowhere").c_str(), "A01", "秘書室", "王小明", "secret", result));
  EXPECT_EQ(std::vector<std::string>{"無法開啟系統資訊檔"}, boxes);
}

TEST_F(LoginTest, SystemInformationWithoutAUserNeverWritesTheCache) {
  CreateDatabase("admin");
  ASSERT_TRUE(SetSetting("ZVQEL", "LastSystemPath", system.c_str()));
  std::string path;
  UserSystemInfo info;
  // No password is queued, so this succeeds only if a readable database is enough and nobody is
  // asked.
  ASSERT_TRUE(LoadSystemInfo(prompts, path, info));
  EXPECT_EQ(system, path);
  EXPECT_EQ("公文基本詞庫", info.dictionaryName);
  EXPECT_FALSE(platform::PathExists(LoginCachePath()));

  passwords = {"admin"};
  LoginResult result;
  ASSERT_TRUE(LoginInteractive(prompts, result));
  const std::string cache = ReadWholeFile(LoginCachePath());
  ASSERT_EQ(static_cast<std::size_t>(kLoginCacheSize), cache.size());
  // Moving the directory away makes the database unreachable, so the next call has to use the
  // cache written by the sign-in above.
  ASSERT_TRUE(platform::RenameNoReplace(system, dir / "away"));
  // Offline: the cached user's password opens the cache; the file stays as it was.
  platform::SetTestClock({2026, 3, 6, 9, 0, 0, 0, 0});
  passwords = {"admin"};
  ASSERT_TRUE(LoadSystemInfo(prompts, path, info));
  // An empty path tells the caller that the information came from the cache.
  EXPECT_EQ("", path);
  // The cached information still names the paper directory under the system directory's former
  // place.
  EXPECT_EQ(system + "/qrn", info.paperDirectory);
  EXPECT_EQ("院二", info.issuingWords[3]);
  // A sign-in from the cache starts a new period and rewrites the file; merely reading the system
  // information must not extend it.
  EXPECT_EQ(cache, ReadWholeFile(LoginCachePath()));
}

}  // namespace
}  // namespace logintest

// The sealed seal setup file: round trips, the seal against changed bytes, copied and planted
// files, the password asked without a signed-in secret, the re-seal after a password change,
// the older formats read only to offer their settings again and kept beside the sealed file
// that replaces them, and the file opened by outside libraries.
#include "users/UserSealSetup.h"

#include <gtest/gtest.h>

#include <string>

#include "base/File.h"
#include "render/FontTables.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/render/FontTestSupport.h"
#include "users/LoginResult.h"
#include "users/SealSetupBody.h"
#include "users/SignatureSettings.h"
#include "users/SignedInSecret.h"
#include "users/tests/LoginFixture.h"
#include "users/tests/SealFileSupport.h"

namespace logintest {
namespace {

class UserSealSetupTest : public LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), ChineseFace("標楷體"),
                                  WesternFace("Arial"), WesternFace("Times New Roman")}));
    CreateDatabase("Key42");
    ASSERT_EQ(1, AddUser("秘書室", "A01", "王小明", 2, "pw"));
    ASSERT_EQ(2, AddUser("人事室", "A02", "李大同", 2, "other"));
    ASSERT_EQ(3, AddUser("人事室", "A03", "陳無密", 2, ""));
    SignIn(1, "pw");
  }

  /// The user of the record signed in with the password, the secret kept.
  void SignIn(std::int32_t index, const char* password) {
    SignInUser(system, index, password, user);
  }

  std::string PathOf(std::int32_t index) const {
    return system + "/data/" + std::to_string(index) + "/qelspc.cfg";
  }

  /// Settings with both fonts the second of their tables, a text, images and offsets.
  static SignatureSettings Sample() {
    SignatureSettings s;
    s.Reset();
    s.chineseFont = FindChineseFontPart("標楷", 0);
    s.englishFont = FindFontPart("Times", 0);
    std::snprintf(s.text, sizeof s.text, "%s", "秘書 王小明");
    s.seal = TaggedImage(10);
    s.straddle = TaggedImage(70);
    s.leftOffset = 125;
    s.rightOffset = -40;
    return s;
  }

  /// Writes a file of an older format under the user index.
  void WriteOldFormat(std::int16_t version, const char* code, std::int32_t index) {
    ASSERT_TRUE(MakeDirectory((system + "/data/" + std::to_string(index)).c_str()));
    WriteOlderSealFile(PathOf(index), version, code);
  }

  LoginResult user;
};

TEST_F(UserSealSetupTest, RoundTripsWithAndWithoutImages) {
  struct Case {
    bool seal;
    bool straddle;
  };
  for (const Case c :
       {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(std::to_string(c.seal) + std::to_string(c.straddle));
    SignatureSettings written = Sample();
    if (!c.seal) written.seal.reset();
    if (!c.straddle) written.straddle.reset();
    ClearError();
    ASSERT_TRUE(WriteUserSealSetup(user, nullptr, written)) << GetErrorText();
    SignatureSettings read;
    ASSERT_TRUE(ReadUserSealSetup(user, nullptr, read)) << GetErrorText();
    EXPECT_STREQ("標楷體", GetChineseFontName(read.chineseFont));
    EXPECT_STREQ("Times New Roman", GetFontName(read.englishFont));
    EXPECT_STREQ("秘書 王小明", read.text);
    EXPECT_EQ(c.seal ? 10 : -1, Tag(read.seal));
    EXPECT_EQ(c.straddle ? 70 : -1, Tag(read.straddle));
    EXPECT_EQ(125, read.leftOffset);
    EXPECT_EQ(-40, read.rightOffset);
  }
  // Nothing of the written text or code shows in the file.
  const std::string bytes = ReadWholeFile(PathOf(1));
  EXPECT_EQ(std::string::npos, bytes.find("王小明"));
  EXPECT_EQ(std::string::npos, bytes.find("A01"));
}

TEST_F(UserSealSetupTest, AUserWithoutAFileGetsTheDefaultsAndNoOffsets) {
  // The settings of the user signed in before must not stay, the offsets included.
  SignatureSettings settings = Sample();
  ASSERT_TRUE(ReadUserSealSetup(user, nullptr, settings));
  EXPECT_EQ(GetDefaultChineseFont(), settings.chineseFont);
  EXPECT_EQ(GetDefaultEnglishFont(), settings.englishFont);
  EXPECT_STREQ("", settings.text);
  EXPECT_FALSE(settings.seal || settings.straddle);
  EXPECT_EQ(0, settings.leftOffset);
  EXPECT_EQ(0, settings.rightOffset);
  // Signed in offline there is no system directory: nothing is read or written elsewhere.
  LoginResult offline = user;
  offline.systemPath.clear();
  EXPECT_FALSE(WriteUserSealSetup(offline, nullptr, Sample()));
  EXPECT_TRUE(ReadUserSealSetup(offline, nullptr, settings));
  EXPECT_STREQ("", settings.text);
}

TEST_F(UserSealSetupTest, FaceNamesAreFoundByFragmentOrLeaveTheDefaults) {
  // Faces installed on the writing machine under longer names are found by what they hold.
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("新細明體"), ChineseFace("華康標楷體W5"),
                                WesternFace("Arial"), WesternFace("Times New Roman PS")}));
  SignatureSettings settings = Sample();
  ASSERT_TRUE(WriteUserSealSetup(user, nullptr, settings));
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), ChineseFace("標楷體W5"),
                                WesternFace("Arial"), WesternFace("Times")}));
  ASSERT_TRUE(ReadUserSealSetup(user, nullptr, settings));
  EXPECT_STREQ("細明體", GetChineseFontName(settings.chineseFont));  // no face holds the name
  EXPECT_STREQ("Arial", GetFontName(settings.englishFont));
}

TEST_F(UserSealSetupTest, ChangedCopiedOrUnsealedFilesAreRefused) {
  SignatureSettings settings = Sample();
  ASSERT_TRUE(WriteUserSealSetup(user, nullptr, settings));
  const std::string written = ReadWholeFile(PathOf(1));
  // A changed byte in the header, the nonce, the sealed body and the tag.
  for (const std::size_t at :
       {std::size_t{6}, std::size_t{8}, std::size_t{10}, std::size_t{13}, std::size_t{20},
        std::size_t{60}, written.size() / 2, written.size() - 1}) {
    SCOPED_TRACE(at);
    std::string changed = written;
    changed[at] = static_cast<char>(changed[at] ^ 0x20);
    ASSERT_TRUE(WriteWholeFile(PathOf(1), changed));
    ClearError();
    EXPECT_FALSE(ReadUserSealSetup(user, nullptr, settings));
    EXPECT_STREQ(ErrorMessage(ERR_CHECKSUM), GetErrorText());
  }
  ASSERT_TRUE(WriteWholeFile(PathOf(1), "QELSPX" + written.substr(6)));
  ClearError();
  EXPECT_FALSE(ReadUserSealSetup(user, nullptr, settings));
  EXPECT_STREQ(ErrorMessage(ERR_BAD_FORMAT), GetErrorText());
  ASSERT_TRUE(WriteWholeFile(PathOf(1), written));

  // User 1's file under user 2's index, and user 2 signed in with it: the index, the user key
  // and the secret all differ.
  ASSERT_TRUE(MakeDirectory((system + "/data/2").c_str()));
  ASSERT_TRUE(WriteWholeFile(PathOf(2), written));
  SignIn(2, "other");
  ClearError();
  EXPECT_FALSE(ReadUserSealSetup(user, nullptr, settings));
  EXPECT_STREQ(ErrorMessage(ERR_CHECKSUM), GetErrorText());
  // The same secret but another index or user key does not open it either.
  SignIn(1, "pw");
  for (const bool otherIndex : {true, false}) {
    LoginResult moved = user;
    if (otherIndex)
      moved.userIndex = 2;
    else
      moved.userKey = "abcdefgh";
    ClearError();
    EXPECT_FALSE(ReadUserSealSetup(moved, nullptr, settings));
    EXPECT_STREQ(ErrorMessage(ERR_CHECKSUM), GetErrorText());
  }

  // An unsealed file in its place, written by anyone who can write the directory, is never
  // used as the user's settings, although it reads for the setup dialog.
  WriteOldFormat(258, "A01", 1);
  ClearError();
  EXPECT_FALSE(ReadUserSealSetup(user, nullptr, settings));
  EXPECT_STREQ(ErrorMessage(ERR_CHECKSUM), GetErrorText());
  EXPECT_TRUE(ReadUnsealedSealSetup(user, settings));
}

TEST_F(UserSealSetupTest, OlderFormatsReadOnlyToOfferTheirSettings) {
  struct Case {
    std::int16_t version;
    int straddleTag;  // both images are present in the oldest format
    std::int16_t left, right;
  };
  for (const Case c : {Case{256, 50, 0, 0}, Case{257, -1, 0, 0}, Case{258, -1, 77, -3}}) {
    SCOPED_TRACE(c.version);
    WriteOldFormat(c.version, "A01", 1);
    SignatureSettings settings = Sample();
    ASSERT_TRUE(ReadUnsealedSealSetup(user, settings)) << GetErrorText();
    EXPECT_STREQ("標楷體", GetChineseFontName(settings.chineseFont));
    EXPECT_STREQ("舊簽名", settings.text);
    EXPECT_EQ(30, Tag(settings.seal));
    EXPECT_EQ(c.straddleTag, Tag(settings.straddle));
    EXPECT_EQ(c.left, settings.leftOffset);
    EXPECT_EQ(c.right, settings.rightOffset);
  }
  // Another user's old file copied under this index.
  WriteOldFormat(258, "A02", 1);
  SignatureSettings settings;
  ClearError();
  EXPECT_FALSE(ReadUnsealedSealSetup(user, settings));
  EXPECT_STREQ("不合法的使用者", GetErrorText());
  // A sealed file is not an unsealed one.
  ASSERT_TRUE(WriteUserSealSetup(user, nullptr, Sample()));
  EXPECT_FALSE(ReadUnsealedSealSetup(user, settings));
}

TEST_F(UserSealSetupTest, StoringOverAnOlderFileSealsItAndKeepsTheOldOneAsBak) {
  const std::string kept = system + "/data/1/qelspc.bak";
  for (const std::int16_t version : {std::int16_t{256}, std::int16_t{258}}) {
    SCOPED_TRACE(version);
    WriteOldFormat(version, "A01", 1);
    const std::string old = ReadWholeFile(PathOf(1));
    SignatureSettings settings;
    ASSERT_TRUE(ReadUnsealedSealSetup(user, settings));
    ASSERT_TRUE(WriteUserSealSetup(user, nullptr, settings)) << GetErrorText();
    EXPECT_EQ(old, ReadWholeFile(kept));
    SignatureSettings read;
    ASSERT_TRUE(ReadUserSealSetup(user, nullptr, read)) << GetErrorText();
    EXPECT_STREQ("舊簽名", read.text);
    EXPECT_EQ(30, Tag(read.seal));
    EXPECT_FALSE(ReadUnsealedSealSetup(user, settings));
    // Storing again over the sealed file leaves the kept one alone.
    ASSERT_TRUE(WriteUserSealSetup(user, nullptr, Sample()));
    EXPECT_EQ(old, ReadWholeFile(kept));
  }
  // A user who cannot store sealed settings keeps the old file where it is, without a copy.
  LoginResult noPassword;
  SignInUser(system, 3, nullptr, noPassword);
  ASSERT_TRUE(MakeDirectory((system + "/data/3").c_str()));
  WriteOlderSealFile(PathOf(3), 258, "A03");
  EXPECT_FALSE(WriteUserSealSetup(noPassword, nullptr, Sample()));
  EXPECT_FALSE(FileExists((system + "/data/3/qelspc.bak").c_str()));
  SignatureSettings settings;
  EXPECT_TRUE(ReadUnsealedSealSetup(noPassword, settings));
}

TEST_F(UserSealSetupTest, WithoutTheSecretThePasswordIsAskedOnce) {
  ASSERT_TRUE(WriteUserSealSetup(user, nullptr, Sample()));
  DropSignedInUserSecret();
  SignatureSettings settings;
  // Nobody to ask: refused.
  ClearError();
  EXPECT_FALSE(ReadUserSealSetup(user, nullptr, settings));
  // A wrong password is asked once and refused.
  passwords = {"wrong", "pw"};
  ClearError();
  EXPECT_FALSE(ReadUserSealSetup(user, &prompts, settings));
  EXPECT_STREQ(ErrorMessage(ERR_CHECKSUM), GetErrorText());
  EXPECT_EQ(1u, passwords.size());
  // The right one opens the file and is not asked again this run.
  ASSERT_TRUE(ReadUserSealSetup(user, &prompts, settings));
  EXPECT_EQ(10, Tag(settings.seal));
  EXPECT_TRUE(passwords.empty());
  EXPECT_FALSE(GetSignedInUserSecret().Empty());
  ASSERT_TRUE(ReadUserSealSetup(user, &prompts, settings));
}

TEST_F(UserSealSetupTest, AUserWithoutPasswordCannotStoreASeal) {
  SignIn(3, nullptr);
  ClearError();
  EXPECT_FALSE(WriteUserSealSetup(user, &prompts, Sample()));
  EXPECT_STREQ("請先設定使用者密碼", GetErrorText());
  EXPECT_FALSE(FileExists(PathOf(3).c_str()));
  EXPECT_TRUE(notes.empty());
}

TEST_F(UserSealSetupTest, AFailedWriteKeepsThePreviousFile) {
  ASSERT_TRUE(WriteUserSealSetup(user, nullptr, Sample()));
  const std::string before = ReadWholeFile(PathOf(1));
  SignatureSettings broken = Sample();
  // A seal whose raster went to a temporary file that is gone cannot be written.
  broken.seal->SwapOut(true);
  ASSERT_FALSE(broken.seal->GetTempPath().empty());
  ASSERT_EQ(0, std::remove(broken.seal->GetTempPath().c_str()));
  EXPECT_FALSE(WriteUserSealSetup(user, nullptr, broken));
  EXPECT_EQ(before, ReadWholeFile(PathOf(1)));
}

TEST_F(UserSealSetupTest, APasswordChangeSealsTheFileAgain) {
  ASSERT_TRUE(WriteUserSealSetup(user, nullptr, Sample()));
  platform::SecureBuffer oldSecret;
  ASSERT_TRUE(oldSecret.Assign(GetSignedInUserSecret().Data(), GetSignedInUserSecret().Size()));
  {
    File stream;
    ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
    ASSERT_TRUE(WriteUserPassword(stream, 1, "new"));
  }
  SignIn(1, "new");
  ASSERT_TRUE(ResealUserSealSetup(user, oldSecret, GetSignedInUserSecret()));
  SignatureSettings settings;
  ASSERT_TRUE(ReadUserSealSetup(user, nullptr, settings)) << GetErrorText();
  EXPECT_EQ(70, Tag(settings.straddle));
  // Under a secret that does not open it, the file stays as it is.
  const std::string sealed = ReadWholeFile(PathOf(1));
  EXPECT_FALSE(ResealUserSealSetup(user, oldSecret, GetSignedInUserSecret()));
  EXPECT_EQ(sealed, ReadWholeFile(PathOf(1)));
}

// The sealed part opened by libsodium's Python binding with the key derived from the
// password by argon2's, then read field by field.
constexpr char kOutsideSealReader[] = R"(
import struct, sys, argon2, nacl.bindings, nacl.hash, nacl.encoding
seal, db, index, password, userkey = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5]
rec = open(db, 'rb').read()[1024 + 1024 * index:][:1024]
assert rec[17] == 1
ops, mem = struct.unpack_from('<II', rec, 18)
raw = argon2.low_level.hash_secret_raw(password.upper().encode(), rec[26:42], time_cost=ops,
    memory_cost=mem, parallelism=1, hash_len=64, type=argon2.low_level.Type.ID)
key = nacl.hash.blake2b(b'qelspc', digest_size=32, key=raw[32:], encoder=nacl.encoding.RawEncoder)
b = open(seal, 'rb').read()
assert b[:6] == b'QELSPC' and struct.unpack_from('<hhi', b, 6) == (259, 257, 0)
aad = b[:14] + struct.pack('<i', index) + userkey.encode().ljust(10, b'\0')
p = nacl.bindings.crypto_aead_xchacha20poly1305_ietf_decrypt(b[38:], aad, b[14:38], key)
text = lambda at, n: p[at:at + n].split(b'\0')[0].decode('cp950')
out = [text(0, 20), text(20, 80), text(100, 80), text(180, 80)]
at = 262
present = p[260], p[261]
for flag in present:
    if flag:
        x, y, w, h, one, kind, pw, rows, pal = struct.unpack_from('<9h', p, at)
        assert one == 1 and kind == 4 and pal == 0
        out.append('%dx%d at %d,%d first %d' % (pw, rows, x, y, p[at + 18]))
        at += 18 + rows * ((pw * 3 + 3) // 4 * 4)
mark, left, right = struct.unpack_from('<hhh', p, at)
assert mark == 4129 and at + 6 == len(p)
out += [str(left), str(right)]
sys.stdout.buffer.write('|'.join(out).encode('cp950'))
)";

TEST_F(UserSealSetupTest, OutsideLibrariesOpenAndReadTheSealedFile) {
  SignatureSettings settings = Sample();
  settings.straddle.reset();
  ASSERT_TRUE(WriteUserSealSetup(user, nullptr, settings));
  const auto run =
      platform::test::RunToolCapturing({"/usr/bin/python3", "-c", kOutsideSealReader, PathOf(1),
                                        system + "/data/zvqel.cfg", "1", "pw", user.userKey});
  ASSERT_EQ(0, run.status) << run.err;
  EXPECT_EQ("A01|標楷體|Times New Roman|秘書 王小明|4x2 at 0,0 first 10|125|-40", run.out);
  // Under another index the same file does not open.
  const auto moved =
      platform::test::RunToolCapturing({"/usr/bin/python3", "-c", kOutsideSealReader, PathOf(1),
                                        system + "/data/zvqel.cfg", "2", "other", user.userKey});
  EXPECT_NE(0, moved.status);
}

}  // namespace
}  // namespace logintest

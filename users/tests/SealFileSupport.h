// Seal setup files for the tests: tagged images to tell them apart, a file of the older,
// unsealed formats as the old program wrote it, and a user signed in with the secret kept.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "base/File.h"
#include "render/ImageData.h"
#include "users/LoginResult.h"
#include "users/SignedInSecret.h"
#include "users/UserDatabase.h"
#include "users/UserPassword.h"

namespace logintest {

/// A 4 x 2 raster of 24 bits whose pixels spell `tag`.
inline std::unique_ptr<ImageData> TaggedImage(unsigned char tag) {
  unsigned char top[12];
  unsigned char bottom[12];
  for (int i = 0; i < 12; ++i) {
    top[i] = static_cast<unsigned char>(tag + i);
    bottom[i] = static_cast<unsigned char>(tag ^ i);
  }
  const unsigned char* rows[] = {top, bottom};
  auto image = std::make_unique<ImageData>();
  EXPECT_TRUE(image->Create(IMAGE_24BIT, 4, 2, rows, 0, nullptr));
  image->SetSize(40, 20);
  return image;
}

/// The first pixel byte of an image, or -1 for none.
inline int Tag(const std::unique_ptr<ImageData>& image) {
  return image && image->GetRows() ? image->GetRows()[0][0] : -1;
}

/// Writes a seal file of an older format at `path`, scrambled with a seed, as the old program
/// did: fonts 標楷體 and Times New Roman, the text 舊簽名, the seal tagged 30 (and in format
/// 256 the straddle seal tagged 50), offsets 77 and -3 from format 258 on.
inline void WriteOlderSealFile(const std::string& path, std::int16_t version, const char* code) {
  File file(path.c_str());
  ASSERT_TRUE(file.Open("c"));
  ASSERT_TRUE(file.Write("QELSPC", 6) && file.WriteShort(version) && file.WriteShort(257) &&
              file.WriteLong(123456));
  file.StartScramble(123456);
  char field[80] = {};
  auto put = [&](int size, const char* text) {
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text, std::strlen(text));
    ASSERT_TRUE(file.Write(field, size));
  };
  put(20, code);
  put(80, "標楷體");
  put(80, "Times New Roman");
  put(80, "舊簽名");
  if (version > 256) {
    ASSERT_TRUE(file.WriteChar(1) && file.WriteChar(0));
  }
  ASSERT_TRUE(TaggedImage(30)->Write(file));
  if (version == 256) {
    ASSERT_TRUE(TaggedImage(50)->Write(file));
  }
  ASSERT_TRUE(file.WriteShort(4129));
  if (version >= 258) {
    ASSERT_TRUE(file.WriteShort(77) && file.WriteShort(-3));
  }
  ASSERT_TRUE(file.Close());
}

/// The record of user `index` of the system's database signed in with `password` (none:
/// without a secret), the secret kept for the run.
inline void SignInUser(const std::string& system, std::int32_t index, const char* password,
                       LoginResult& user) {
  File stream;
  ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
  ASSERT_TRUE(ReadLoginRecord(stream, index, RecordNames::Read, user));
  user.systemPath = system;
  platform::SecureBuffer secret;
  if (password) {
    ASSERT_EQ(PasswordCheck::Match, CheckUserPassword(stream, index, password, secret));
  }
  KeepSignedInUserSecret(std::move(secret));
}

}  // namespace logintest

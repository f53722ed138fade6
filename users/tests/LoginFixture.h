// A system directory with its user database, the Windows directory, the message boxes caught
// and the sign-in's prompts answered from scripts, for the sign-in tests of users and
// users/ui.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/IdentityStore.h"
#include "platform/MessageBox.h"
#include "platform/SecureBuffer.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"
#include "users/LoginPrompts.h"
#include "users/UserDatabase.h"
#include "users/UserPassword.h"

namespace logintest {

inline const std::array<std::string, 5> kWords = {"府", "府二", "院", "院二", "處"};

class LoginFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", dir / "win"));
    platform::ResetFileSystemCaches();
    ASSERT_TRUE(MakeDirectory((dir / "win").c_str()));
    ASSERT_TRUE(MakeDirectory(system.c_str()));
    ASSERT_TRUE(MakeDirectory((system + "/data").c_str()));
    platform::SetTestClock({2026, 3, 4, 10, 20, 30, 55, 0});
    // No identity file of the machine may take part.
    platform::SetOutsideIdentityStore(dir / "etc/identity", ::getuid());
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
    prompts.inputDirectory = [this](char* directory, int size) {
      ++directoryPrompts;
      if (!directoryAnswer) return false;
      std::snprintf(directory, static_cast<std::size_t>(size), "%s", directoryAnswer->c_str());
      return true;
    };
    prompts.inputPassword = [this](const char* note, char* buffer, int size) {
      notes.emplace_back(note ? note : "");
      if (passwords.empty()) return false;
      std::snprintf(buffer, static_cast<std::size_t>(size), "%s", passwords.front().c_str());
      passwords.pop_front();
      return true;
    };
    prompts.selectUser = [this](const char*, std::int32_t& index) {
      preselected.push_back(index);
      if (pick < 0) return false;
      index = pick;
      return true;
    };
  }

  /// A database whose administrator has `adminPassword` ("" for none, as an old file has).
  void CreateDatabase(const char* adminPassword) {
    ASSERT_TRUE(CreateUserDatabase(system.c_str(), nullptr, nullptr, kWords, "setup"));
    File stream;
    ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
    ASSERT_TRUE(WriteUserPassword(stream, 0, adminPassword));
    ASSERT_TRUE(stream.Close());
  }
  /// Appends a user; its record number.
  std::int32_t AddUser(const char* unit, const char* code, const char* name, std::int16_t rights,
                       const char* password) {
    File stream;
    EXPECT_TRUE(OpenUserDatabase(system.c_str(), stream));
    EXPECT_TRUE(AppendUserRecord(stream, unit, code, name, rights, password, kWords, "555"));
    const std::int32_t index = GetUserCount(stream) - 1;
    EXPECT_TRUE(stream.Close());
    return index;
  }

  /// What checking the typed text against the record finds.
  PasswordCheck Check(std::int32_t index, const char* typed) {
    File stream;
    EXPECT_TRUE(OpenUserDatabase(system.c_str(), stream));
    platform::SecureBuffer secret;
    return CheckUserPassword(stream, index, typed, secret);
  }

  /// Every byte the test's files hold, to look for typed passwords in.
  std::string AllFileBytes() const {
    std::string bytes;
    Collect(dir.path(), bytes);
    return bytes;
  }

  platform::test::TempDir dir;
  std::string system = dir / "sys";
  LoginPrompts prompts;
  std::vector<std::string> boxes;
  std::vector<std::string> notes;
  std::deque<std::string> passwords;
  const std::string* directoryAnswer = nullptr;
  int directoryPrompts = 0;
  std::int32_t pick = -1;
  std::vector<std::int32_t> preselected;

 private:
  static void Collect(const std::string& path, std::string& bytes) {
    std::vector<platform::FileInfo> entries;
    if (!platform::ListDirectory(path, "*", entries)) return;
    for (const platform::FileInfo& entry : entries) {
      const std::string child = path + "/" + entry.name;
      if (entry.directory) {
        Collect(child, bytes);
      } else {
        bytes += ReadWholeFile(child);
      }
    }
  }
};

}  // namespace logintest

// A test fixture whose settings file lives in a fresh temporary directory and is never
// written: what a test stores is discarded when it ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/Settings.h"
#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"

class SettingsTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
  }
  // Discards what the test stored, so nothing is written at exit.
  void TearDown() override { ResetSettingsCache(); }

  static void Set(const char* section, const char* key, const char* value) {
    ASSERT_TRUE(SetSetting(section, key, value));
  }

  platform::test::TempDir dir;
};

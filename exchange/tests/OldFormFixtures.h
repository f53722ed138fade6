// The old table-form files of the tests, written once per test suite by the generator beside
// them (exchange/tests/data/oldform_gen.py) into a directory of the suite's own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

class OldFormFixtures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = std::make_unique<platform::test::TempDir>();
    generated = platform::test::RunTool(
                    {"python3", std::string(ZV_SOURCE_DIR) + "/exchange/tests/data/oldform_gen.py",
                     dir->path()}) == 0;
  }
  static void TearDownTestSuite() { dir.reset(); }
  void SetUp() override {
    if (!generated) GTEST_SKIP() << "python3 could not write the fixtures";
  }

  /// The path of the generated old file of that name.
  static std::string Old(const std::string& name) { return *dir / (name + ".tbl"); }

  static inline std::unique_ptr<platform::test::TempDir> dir;
  static inline bool generated = false;
};

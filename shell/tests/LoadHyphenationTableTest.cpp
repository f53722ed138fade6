// Where a run finds its hyphenation table, and what it says when there is none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "platform/MessageBox.h"
#include "shell/LoadHyphenationTable.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"
#include "text/Hyphenation.h"

namespace {

class LoadHyphenationTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return platform::IDOK;
    });
  }
  static bool Hyphenates() {
    return std::string(HyphenateWord("information")).find('\1') != std::string::npos;
  }

  platform::test::TempDir windows;
  platform::test::TempDir system;  // without a table
  std::vector<std::string> boxes;
};

TEST_F(LoadHyphenationTableTest, TheProgramDirectoryServesWhenTheSystemPathLacksTheTable) {
  ASSERT_TRUE(
      WriteWholeFile(windows / "zavon.ini", "[ZVQEL]\nLOCAL_PATH=" ZV_SOURCE_DIR "/data\n"));
  LoadHyphenationTable(system.path().c_str());
  EXPECT_TRUE(Hyphenates());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(LoadHyphenationTableTest, WithoutAnyDirectoryHyphenationIsOffAndSaysSo) {
  LoadHyphenationTable("");
  EXPECT_FALSE(Hyphenates());
  EXPECT_EQ(boxes, std::vector<std::string>{"英文辨音節斷字將沒有作用"});
  EXPECT_FALSE(HasError());  // the reason itself is dropped
}

}  // namespace

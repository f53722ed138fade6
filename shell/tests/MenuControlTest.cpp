// The menu-control mask: the file of forbidden commands and the question every enabler asks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "shell/MenuControl.h"
#include "shell/RunContext.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

class MenuControlTest : public ::testing::Test {
 protected:
  void Load(const std::string& bytes) {
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    LoadMenuControlFile(path.c_str());
  }
  std::vector<int> Disabled() const {
    std::vector<int> commands;
    for (int command = 1000; command < 2400; ++command)
      if (!IsCommandAllowed(command)) commands.push_back(command);
    return commands;
  }

  platform::test::TempDir dir;
  std::string path = dir / "menu.txt";
};

TEST_F(MenuControlTest, EachLineNumbersACommandFrom1100On) {
  struct Case {
    const char* file;
    std::vector<int> disabled;
  };
  const Case cases[] = {
      {"12\n", {1112}},
      {"1112\n-1\n1100\n", {}},         // out of the mask's range
      {"1099\r\n0\r\n", {1100, 2199}},  // both ends of the mask
      {"\n", {1100}},                   // an empty line reads as 0
      {"save\n", {1100}},               // so does a line of text
      {"  12 save\n+13\n99999999999999\n", {1112, 1113}},
      {"443", {1543, 2362}},          // the size box follows the size command
      {"442\n", {1542, 2360, 2361}},  // the font boxes follow the font command
  };
  for (const Case& c : cases) {
    ReplaceCurrentRun(nullptr);
    Load(c.file);
    EXPECT_EQ(Disabled(), c.disabled) << c.file;
  }
}

TEST_F(MenuControlTest, TheTailOfAnOverLongLineIsNoCommand) {
  Load("5" + std::string(300, ' ') + "7\n8\n");
  EXPECT_EQ(Disabled(), (std::vector<int>{1105, 1108}));
}

TEST_F(MenuControlTest, AFileThatCannotBeOpenedChangesNothing) {
  ClearError();
  LoadMenuControlFile(path.c_str());
  LoadMenuControlFile(nullptr);
  EXPECT_FALSE(HasError());
  EXPECT_EQ(Disabled(), std::vector<int>{});
}

}  // namespace

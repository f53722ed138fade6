// The symbol strings as the settings keep them.
#include <gtest/gtest.h>

#include <string>

#include "base/Settings.h"
#include "shell/DefaultSymbolText.h"
#include "shell/SymbolTexts.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace {

class SymbolTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path())); }
  platform::test::TempDir windows;
};

TEST_F(SymbolTextsTest, StoredWithTheMarkerAndRestoredToTheBuiltInTexts) {
  ASSERT_TRUE(SaveSymbolText(0, "★☆"));
  ASSERT_TRUE(SaveSymbolText(9, "◎○"));
  ASSERT_TRUE(SaveSymbolText(3, ""));  // an emptied set stays empty
  char stored[64];
  ASSERT_TRUE(GetSetting("ZVQEL", "SymbolText0", stored, sizeof stored));
  EXPECT_EQ(Big5(stored), Big5("A★☆"));
  EXPECT_EQ(Big5(LoadSymbolText(0)), Big5("★☆"));
  EXPECT_EQ(Big5(LoadSymbolText(9)), Big5("◎○"));
  EXPECT_EQ(LoadSymbolText(3), "");
  EXPECT_EQ(Big5(LoadSymbolText(4)), Big5(GetDefaultSymbolText(4)));
  // Longer than twenty symbols: cut to forty bytes, never inside a character.
  ASSERT_TRUE(SetSetting("ZVQEL", "SymbolText5", ("Ax" + std::string(60, '\xA1')).c_str()));
  EXPECT_EQ(LoadSymbolText(5), "x" + std::string(38, '\xA1'));

  ASSERT_TRUE(RestoreSymbolTexts());
  for (int set : {0, 3, 5, 9})
    EXPECT_EQ(Big5(LoadSymbolText(set)), Big5(GetDefaultSymbolText(set)));
}

}  // namespace

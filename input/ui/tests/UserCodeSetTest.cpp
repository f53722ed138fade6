// The user code ranges dialog: it shows the stored ranges in hexadecimal, refuses any text
// that is no Big5 code with "不合法的內碼" and stays open storing nothing, and stores the
// six codes when every one is good.
#include "input/ui/UserCodeSet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "input/SymbolPalettePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "testsupport/TempDir.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using dialogtest::Click;
using platform::TDialog;

class UserCodeSetTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({UserCodeSet::IDD_USER_CODE_SET});
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
  }
  void TearDown() override {
    ResetSettingsCache();
    unsetenv("ZAVON_WINDIR");
    platform::ResetFileSystemCaches();
  }

  platform::test::TempDir dir;
  std::vector<std::string> boxes;
};

TEST_F(UserCodeSetTest, RefusesTextsThatAreNoBig5CodeAndStoresGoodOnes) {
  ASSERT_TRUE(SetUserCodeRange(2, 0xC940, 0xC9FE));
  std::vector<std::string> shown;
  Drive([&](TDialog& dialog) {
    for (int id : {UserCodeSet::IDC_FIRST_1, UserCodeSet::IDC_LAST_1, UserCodeSet::IDC_FIRST_3,
                   UserCodeSet::IDC_LAST_3}) {
      shown.push_back(dialog.GetDlgItemText(id));
    }
    for (const char* bad : {"A44", "A4400", "G440", "0A40", "A47F", ""}) {
      dialog.SetDlgItemText(UserCodeSet::IDC_LAST_2, bad);
      Click(dialog, platform::IDOK);
      EXPECT_TRUE(dialog.IsWindowVisible()) << bad;
    }
    std::uint16_t first = 0, last = 0;
    GetUserCodeRange(1, first, last);
    EXPECT_EQ(last, 0xA5FE) << "nothing stored while refused";
    dialog.SetDlgItemText(UserCodeSet::IDC_FIRST_2, "a440");
    dialog.SetDlgItemText(UserCodeSet::IDC_LAST_2, "a4fe");
    Click(dialog, platform::IDOK);
  });
  EXPECT_TRUE(RunUserCodeSet(nullptr));
  EXPECT_EQ(shown, (std::vector<std::string>{"A440", "A4FE", "C940", "C9FE"}));
  EXPECT_EQ(boxes, std::vector<std::string>(6, "不合法的內碼"));
  std::uint16_t first = 0, last = 0;
  GetUserCodeRange(1, first, last);
  EXPECT_EQ(first, 0xA440);
  EXPECT_EQ(last, 0xA4FE);
  char stored[16] = {};
  ASSERT_TRUE(GetSetting("SpecialCode", "UserStart1", stored, sizeof stored));
  EXPECT_STREQ(stored, "-23488");
}

TEST_F(UserCodeSetTest, CancelStoresNothing) {
  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(UserCodeSet::IDC_FIRST_1, "B040");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunUserCodeSet(nullptr));
  char stored[16] = {};
  EXPECT_FALSE(GetSetting("SpecialCode", "UserStart0", stored, sizeof stored));
}

}  // namespace

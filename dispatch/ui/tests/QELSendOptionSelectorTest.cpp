// The dispatch options dialog: the data kinds it opens with and stores, the refused
// temporary directory writing nothing, the start page stepped within its range, and the
// caller's values handed back only on OK.
#include "dispatch/ui/QELSendOptionSelector.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "platform/MessageBox.h"
#include "platform/ui/TUpDown.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"
#include "testsupport/TempDir.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace send_option_selector_test {

using platform::TDialog;
using Dialog = QELSendOptionSelector;

// Gives each test its own settings directory and its own caller values. A script is queued with
// Drive, Run opens the dialog on the fixture's fields, and afterwards the test compares those
// fields and the stored settings with what OK or Cancel should leave.
class QELSendOptionSelectorTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({Dialog::IDD_SEND_OPTION});
    // The variable is set before the cache is reset, so that values cached by an earlier test
    // cannot answer for this test's directory.
    setenv("ZAVON_WINDIR", windows.path().c_str(), 1);
    ResetSettingsCache();
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
  }
  // Runs before the fixture's members are destroyed, so settings cached from this test's directory
  // are dropped before the directory object goes.
  void TearDown() override { ResetSettingsCache(); }

  // Returns a marker for a missing key, which keeps a key that was never written distinct from one
  // stored as empty text.
  static std::string Setting(const char* key) {
    char value[256] = "";
    return GetSetting("ZVQEL", key, value, sizeof value) ? value : "(missing)";
  }
  static bool Checked(TDialog& dialog, int id) { return dialog.IsDlgButtonChecked(id) != 0; }
  // The id must belong to a control of the dialog, because the pointer is used directly.
  static bool Enabled(TDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }

  // Passes the fixture's own fields, which the dialog changes in place; the result is true after
  // OK and false after Cancel. The script must be queued with Drive beforehand.
  bool Run() {
    return RunQELSendOptionSelector(nullptr, options, true, kinds, transfer, directory);
  }

  platform::test::TempDir windows;
  // A directory that exists, and so one the dialog accepts as the temporary directory.
  platform::test::TempDir spool;
  std::vector<std::string> boxes;
  SendOptions options;
  // The -1 values and "caller" are results no accepted run in these tests produces, so finding
  // them afterwards proves that nothing was handed back.
  std::int32_t kinds = -1;
  std::int32_t transfer = -1;
  std::string directory = "caller";
};

TEST_F(QELSendOptionSelectorTest, OpensWithTheStoredKindsAndStoresWhatOkTakes) {
  const struct {
    const char* stored;  ///< YELTDocType, null when missing
    std::int32_t written;
  } cases[] = {{nullptr, 2}, {"9", 3}, {"6", 6}};
  // The missing case must come first: each pass stores YELTDocType, so after the first one the key
  // exists. A missing value ends as 2, a stored 9 comes back as 3, and 6 stays 6.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    if (c.stored != nullptr) {
      ASSERT_TRUE(SetSetting("ZVQEL", "YELTDocType", c.stored));
    }
    Drive([&](TDialog& dialog) {
      EXPECT_TRUE(Checked(dialog, Dialog::IDC_EXCHANGE_FILE));
      EXPECT_FALSE(Enabled(dialog, Dialog::IDC_EXCHANGE_FILE));
      // No generator: no portable body, and none of its print options.
      EXPECT_FALSE(Checked(dialog, Dialog::IDC_PORTABLE_BODY));
      EXPECT_FALSE(Enabled(dialog, Dialog::IDC_PORTABLE_BODY));
      EXPECT_FALSE(Enabled(dialog, Dialog::IDC_PAGE_NUMBER));
      EXPECT_FALSE(Enabled(dialog, Dialog::IDC_SEAL));
      // OK is refused without an existing directory, so the field has to be filled before the
      // click.
      dialog.SetDlgItemText(Dialog::IDC_DIRECTORY, spool.path().c_str());
      dialogtest::Click(dialog, Dialog::IDC_MULTI_ADDRESS);
      dialogtest::Click(dialog, platform::IDOK);
    });
    ASSERT_TRUE(Run());
    EXPECT_EQ(kinds, c.written);
    // The number handed back to the caller and the one stored as text must agree.
    EXPECT_EQ(Setting("YELTDocType"), std::to_string(c.written));
    EXPECT_EQ(Setting("YELTType"), "0");
    EXPECT_EQ(Setting("YELTDirectory"), spool.path());
    EXPECT_EQ(transfer, 0);
    EXPECT_EQ(directory, spool.path());
    // The options carry over between passes, so from the second pass on this is already 1, and
    // clicking the same choice again must not turn it off.
    EXPECT_EQ(options.outputMode, 1);
  }
  // Checked after the loop, so it covers the three passes together.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(QELSendOptionSelectorTest, ARefusedDirectoryOrStartPageWritesNothing) {
  const std::string missing = spool / "missing";
  Drive([&](TDialog& dialog) {
    // No directory has been stored in this test's settings, so the field opens empty and the first
    // OK is refused.
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_DIRECTORY), "");
    dialogtest::Click(dialog, platform::IDOK);  // empty
    // A semicolon separates several directories, and one missing entry refuses the whole text
    // although the first exists.
    dialog.SetDlgItemText(Dialog::IDC_DIRECTORY, (spool.path() + ";" + missing).c_str());
    dialogtest::Click(dialog, platform::IDOK);  // one of them does not exist
    dialog.SetDlgItemText(Dialog::IDC_DIRECTORY, spool.path().c_str());
    // The directory is valid now, which leaves the start page 0 as the reason for the third
    // refusal and its different message.
    dialog.SetDlgItemText(Dialog::IDC_START_PAGE, "0");
    dialogtest::Click(dialog, platform::IDOK);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"請輸入合法的傳遞暫置目錄", "請輸入合法的傳遞暫置目錄",
                                        "輸入值不合法，請重新輸入"}));
    EXPECT_TRUE(dialog.IsWindow());
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(Run());
  // The last refused OK had a good directory, yet none of the keys exists: the input has to pass
  // as a whole before the first setting is written.
  for (const char* key : {"YELTDocType", "YELTType", "YELTDirectory"})
    EXPECT_EQ(Setting(key), "(missing)") << key;
  EXPECT_EQ(kinds, -1);
  EXPECT_EQ(directory, "caller");
  EXPECT_EQ(options.outputMode, 0);
}

TEST_F(QELSendOptionSelectorTest, TheStartPageStepsWithinItsRange) {
  options.startPage = 2;
  Drive([](TDialog& dialog) {
    auto* step = dynamic_cast<platform::TUpDown*>(dialog.GetDlgItem(Dialog::IDC_START_STEP));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_START_PAGE), "2");
    step->Step(-1);
    step->Step(-1);
    // From 2 the first step reaches 1 and the second stays there, as 1 is the lowest start page.
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_START_PAGE), "1");
    dialog.SetDlgItemText(Dialog::IDC_START_PAGE, "99999999999999999999");
    step->Step(+1);  // read at the long's limit, stepped without overflowing
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_START_PAGE), "2147483647");
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(Run());
  // The field stood at 2147483647 when the dialog was cancelled, but the caller keeps the 2 it
  // passed in.
  EXPECT_EQ(options.startPage, 2);
}

TEST_F(QELSendOptionSelectorTest, ScreenshotOfTheDialog) {
  Drive([](TDialog& dialog) {
    const std::string path = testsupport::ScreenshotPath("send-option-262.png");
    // The picture is taken only when a path is given; the dialog is opened and cancelled either
    // way.
    if (!path.empty()) {
      EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
    }
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(Run());
}

}  // namespace send_option_selector_test

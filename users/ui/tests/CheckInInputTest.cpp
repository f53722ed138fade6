// The roster input dialogs: the texts typed last shown, an empty identifier refused with its
// warning while the dialog stays, the texts returned upper-cased, and Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/ui/TDialog.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "users/ui/CheckInInput.h"
#include "users/ui/CheckUserInput.h"

namespace {

using platform::TDialog;

// Drives the two roster input dialogs through their runners. Each test hands Drive the clicks and
// texts before the runner opens the dialog, then checks the strings the runner gave back. Message
// boxes are caught by the hook set in SetUp, which collects their texts in boxes and answers OK,
// so no test waits for a user.
class CheckInInputTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({CheckInInput::IDD_CHECK_IN_INPUT, CheckUserInput::IDD_CHECK_USER_INPUT});
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
  }

  std::vector<std::string> boxes;
};

TEST_F(CheckInInputTest, CheckInRefusesAnEmptyIdentifierAndUpperCases) {
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(CheckInInput::IDC_IDENTIFIER), "a1");
    EXPECT_EQ(dialog.GetDlgItemText(CheckInInput::IDC_SECOND), "x");
    dialog.SetDlgItemText(CheckInInput::IDC_IDENTIFIER, "");
    dialogtest::Click(dialog, platform::IDOK);
    EXPECT_EQ(std::vector<std::string>{"請輸入使用者名稱"}, boxes);
    // Mixes Latin letters, digits and a Chinese character: the letters on both sides must change
    // while the character between them stays whole.
    dialog.SetDlgItemText(CheckInInput::IDC_IDENTIFIER, "a123王b");
    dialog.SetDlgItemText(CheckInInput::IDC_SECOND, "pass");
    dialogtest::Click(dialog, platform::IDOK);
  });
  std::string identifier = "a1", second = "x";
  ASSERT_TRUE(RunCheckInInput(nullptr, identifier, second));
  EXPECT_EQ("A123王B", identifier);
  EXPECT_EQ("PASS", second);

  // The second run starts with the identifier of the first; after Cancel the typed "zz" must not
  // reach it.
  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(CheckInInput::IDC_IDENTIFIER, "zz");
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunCheckInInput(nullptr, identifier, second));
  EXPECT_EQ("A123王B", identifier);
}

TEST_F(CheckInInputTest, CheckUserRefusesAnEmptyIdentifierAndUpperCases) {
  Drive([this](TDialog& dialog) {
    // The identifier starts empty, so the first OK is refused without clearing the edit.
    dialogtest::Click(dialog, platform::IDOK);
    EXPECT_EQ(1u, boxes.size());
    dialog.SetDlgItemText(CheckUserInput::IDC_IDENTIFIER, "b222");
    dialogtest::Click(dialog, platform::IDOK);
  });
  std::string identifier;
  ASSERT_TRUE(RunCheckUserInput(nullptr, identifier));
  EXPECT_EQ("B222", identifier);
}

}  // namespace

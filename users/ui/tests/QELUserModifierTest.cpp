// The user's own settings: the stored details shown (replacement directories in their
// place), the issuing words and telephone hidden unless asked for, the two password edits,
// saving, and the stored details returned after a cancel as after a save.
#include "users/ui/QELUserModifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/Big5.h"
#include "platform/SecureBuffer.h"
#include "users/LoginResult.h"
#include "users/SignatureSettings.h"
#include "users/SignedInSecret.h"
#include "users/UserSealSetup.h"
#include "users/ui/PasswordBoxes.h"
#include "users/ui/tests/TypedText.h"
#include "users/ui/tests/UserDialogFixture.h"

namespace logintest {
namespace {

using platform::TDialog;
using Modifier = QELUserModifier;

// Runs the user's own settings on record 1, whose password is "abcde", or on the administrator's
// record 0. A test queues one step for each run, then checks the returned details, the stored
// password and the directories on disk.
class QELUserModifierTest : public UserDialogFixture {
 protected:
  void SetUp() override {
    UserDialogFixture::SetUp();
    dialogtest::RegisterDialog(Modifier::IDD_USER_MODIFIER);
    CreateDatabase("admin");
    AddUser("秘書室", "A01", "王小明", 0, "abcde");
  }
};

TEST_F(QELUserModifierTest, CancelReturnsTheStoredDetailsAndSavingChecksThePasswords) {
  const std::string work = dir / "work";
  ASSERT_TRUE(MakeDirectory((dir / "dic2").c_str()));
  // Written in reverse order, so that a list in order of creation would fail the sort check below.
  ASSERT_TRUE(WriteWholeFile(dir / "dic2/zz.dic", "z"));
  ASSERT_TRUE(WriteWholeFile(dir / "dic2/aa.dic", "a"));
  steps.push_back([this](TDialog& dialog) {
    EXPECT_EQ("王小明", dialog.GetDlgItemText(Modifier::IDC_NAME));
    // This is the replacement directory passed to the run. The details returned after it still
    // carry the stored one, the qrn directory under the system path.
    EXPECT_EQ(dir / "paper", dialog.GetDlgItemText(Modifier::IDC_PAPER));
    EXPECT_EQ(system + "/dic", dialog.GetDlgItemText(Modifier::IDC_DICTIONARY));
    EXPECT_EQ(PasswordBoxes::kMask, dialog.GetDlgItemText(Modifier::IDC_PASSWORD));
    EXPECT_EQ(PasswordBoxes::kMask, dialog.GetDlgItemText(Modifier::IDC_PASSWORD_AGAIN));
    // This run does not ask for these fields. The enumerators are converted to int because all
    // elements of the braced list must have one type for the loop to compile.
    for (const int id : {Modifier::kWordEdits[0], Modifier::kWordLabels[4],
                         int{Modifier::IDC_TELEPHONE}, int{Modifier::IDC_TELEPHONE_LABEL}})
      EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowVisible()) << id;
    // Typed and then cancelled: the work directory returned by this run must still be empty.
    dialog.SetDlgItemText(Modifier::IDC_WORK, "/elsewhere");
    // Another dictionary directory that exists: its dictionaries are listed, sorted, and the
    // dictionary name stays.
    auto* names = dynamic_cast<ComboBox*>(dialog.GetDlgItem(Modifier::IDC_DICTIONARY_NAME));
    ASSERT_NE(nullptr, names);
    // The default dictionary directory offers nothing to choose, so the two entries counted next
    // can only come from dic2.
    EXPECT_EQ(0, names->GetCount());
    dialog.SetDlgItemText(Modifier::IDC_DICTIONARY, (dir / "dic2").c_str());
    ASSERT_EQ(2, names->GetCount());
    EXPECT_LT(names->GetString(0), names->GetString(1));
    EXPECT_EQ("公文基本詞庫", names->GetWindowText());
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  steps.push_back([&work, this](TDialog& dialog) {
    EXPECT_EQ("院二", dialog.GetDlgItemText(Modifier::kWordEdits[3]));
    EXPECT_EQ("555", dialog.GetDlgItemText(Modifier::IDC_TELEPHONE));
    dialog.SetDlgItemText(Modifier::IDC_WORK, work.c_str());
    dialog.SetDlgItemText(Modifier::kWordEdits[0], "新字");
    // The two edits differ, so the first save is refused and the dialog stays open. Correcting the
    // second edit is enough for the next save to go through.
    dialog.SetDlgItemText(Modifier::IDC_PASSWORD, "New1");
    dialog.SetDlgItemText(Modifier::IDC_PASSWORD_AGAIN, "New2");
    dialogtest::Click(dialog, Modifier::IDC_SAVE);
    EXPECT_EQ(std::vector<std::string>{"請將兩密碼輸入成一致，以避免密碼設定錯誤"}, boxes);
    dialog.SetDlgItemText(Modifier::IDC_PASSWORD_AGAIN, "New1");
    dialogtest::Click(dialog, Modifier::IDC_SAVE);
  });
  UserDetails details;
  // The details are filled in although the dialog was cancelled, with stored values and not with
  // those on the screen.
  RunQELUserModifier(nullptr, system.c_str(), 1, (dir / "paper").c_str(), nullptr, false, details);
  EXPECT_EQ("", details.workDirectory);
  EXPECT_EQ(system + "/qrn", details.paperDirectory);
  EXPECT_EQ("555", details.telephone);

  // The second run passes no replacement directories and asks for the issuing words and telephone,
  // which its step then finds filled in.
  RunQELUserModifier(nullptr, system.c_str(), 1, nullptr, nullptr, true, details);
  EXPECT_EQ(work, details.workDirectory);
  EXPECT_EQ("新字", details.issuingWords[0]);
  EXPECT_EQ(PasswordCheck::Match, Check(1, "NEW1"));
  // The missing directories were offered for creation (and made: the boxes answer OK).
  EXPECT_TRUE(IsDirectory(work.c_str()));
  EXPECT_TRUE(IsDirectory((system + "/qrn").c_str()));
}

TEST_F(QELUserModifierTest, AWorkDirectoryBig5CannotWriteIsRefusedAndNothingIsStored) {
  const std::string refusal = "檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：\n";
  // The typed text is UTF-8 while the expected message is Big5, where the letter that cannot be
  // written appears as a question mark. The refused case has to come first: the accepted one
  // stores a work directory, and the refused one expects to find none.
  const struct Case {
    const char* what;
    std::string typed;    ///< UTF-8
    std::string refusal;  ///< empty: taken
  } cases[] = {
      {"a letter Big5 lacks", dir / (platform::Big5ToUtf8("用紙 caf") + "\xC3\xA9"),
       refusal + (dir / "用紙 caf?")},
      {"Chinese with blanks", dir / platform::Big5ToUtf8("用紙 甲 乙"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    bool stayed = false;
    int focused = 0;
    steps.push_back([&](TDialog& dialog) {
      TypeIntoBox(*dialog.GetDlgItem(Modifier::IDC_WORK), c.typed);
      // The focus is moved away on purpose. Finding it in the work box after the save then shows
      // that the refusal put it there.
      dialog.GetDlgItem(platform::IDCANCEL)->SetFocus();
      dialogtest::Click(dialog, Modifier::IDC_SAVE);
      // Whether the dialog is still open tells a refusal from a save; it is cancelled only if it
      // is, so the run returns in both cases.
      stayed = dialog.IsModal();
      focused = dialogtest::FocusId();
      if (stayed) dialogtest::Click(dialog, platform::IDCANCEL);
    });
    UserDetails details;
    RunQELUserModifier(nullptr, system.c_str(), 1, nullptr, nullptr, false, details);
    // The stored directory is Big5, so the typed text is converted before it is compared and
    // before the folder is looked up.
    const std::string big5 = platform::Utf8ToBig5(c.typed);
    if (c.refusal.empty()) {
      EXPECT_FALSE(stayed);
      EXPECT_EQ(big5, details.workDirectory);
      EXPECT_TRUE(IsDirectory(big5.c_str()));
      continue;
    }
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Modifier::IDC_WORK, focused);
    // Comparing the whole list shows that the refusal came before any question about creating the
    // folder.
    EXPECT_EQ(std::vector<std::string>{c.refusal}, boxes);  // no folder offered
    EXPECT_EQ("", details.workDirectory);
    EXPECT_FALSE(platform::test::NativeExists(c.typed));
  }
}

TEST_F(QELUserModifierTest, ANewPasswordSealsTheSealFileAgain) {
  LoginResult user;
  {
    // The scope ends the use of the database before the settings dialog opens the same file.
    File stream;
    ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
    ASSERT_TRUE(ReadLoginRecord(stream, 1, RecordNames::Read, user));
    platform::SecureBuffer secret;
    // A matching check also yields the secret belonging to the password. It is kept as the
    // signed-in one, under which the seal file is then written.
    ASSERT_EQ(PasswordCheck::Match, CheckUserPassword(stream, 1, "abcde", secret));
    KeepSignedInUserSecret(std::move(secret));
  }
  user.systemPath = system;
  SignatureSettings settings;
  settings.Reset();
  std::snprintf(settings.text, sizeof settings.text, "%s", "王小明");
  ASSERT_TRUE(WriteUserSealSetup(user, nullptr, settings));
  steps.push_back([](TDialog& dialog) {
    dialog.SetDlgItemText(Modifier::IDC_PASSWORD, "fresh");
    dialog.SetDlgItemText(Modifier::IDC_PASSWORD_AGAIN, "fresh");
    dialogtest::Click(dialog, Modifier::IDC_SAVE);
  });
  UserDetails details;
  RunQELUserModifier(nullptr, system.c_str(), 1, nullptr, nullptr, false, details);
  // (The missing directories are offered for creation.)
  EXPECT_EQ(boxes.end(), std::find(boxes.begin(), boxes.end(), "無法寫入電子簽章資訊"));
  // The new password's secret is the signed-in one and opens the file.
  platform::SecureBuffer fresh;
  {
    File stream;
    ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
    ASSERT_EQ(PasswordCheck::Match, CheckUserPassword(stream, 1, "fresh", fresh));
  }
  // The sizes are compared first, and the test stops if they differ, because the comparison below
  // reads that many bytes from both buffers.
  ASSERT_EQ(fresh.Size(), GetSignedInUserSecret().Size());
  EXPECT_EQ(0, std::memcmp(fresh.Data(), GetSignedInUserSecret().Data(), fresh.Size()));
  SignatureSettings read;
  // No secret is passed here, so the file can be read only if the signed-in secret was replaced
  // together with the password.
  ASSERT_TRUE(ReadUserSealSetup(user, nullptr, read)) << GetErrorText();
  EXPECT_STREQ("王小明", read.text);
}

TEST_F(QELUserModifierTest, TheAdministratorCannotBeLeftWithoutPassword) {
  steps.push_back([this](TDialog& dialog) {
    // Both edits are emptied so that they agree; the refusal is then about the missing password
    // and not about a mismatch.
    dialog.SetDlgItemText(Modifier::IDC_PASSWORD, "");
    dialog.SetDlgItemText(Modifier::IDC_PASSWORD_AGAIN, "");
    dialogtest::Click(dialog, Modifier::IDC_SAVE);
    EXPECT_EQ(std::vector<std::string>{"輸入值不合法，請重新輸入"}, boxes);
    EXPECT_TRUE(dialog.IsModal());
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  UserDetails details;
  RunQELUserModifier(nullptr, system.c_str(), 0, nullptr, nullptr, false, details);
  // The refused save and the cancel leave the old password in force.
  EXPECT_EQ(PasswordCheck::Match, Check(0, "admin"));
}

}  // namespace
}  // namespace logintest

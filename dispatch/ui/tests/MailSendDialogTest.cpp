// The mail send dialog: what the clerk sees, an empty recipient and one that is no mail
// address refused while the dialog stays, the edited texts returned on send, nothing changed on
// cancel, and the dialog reached through the mail's send hook.
#include "dispatch/ui/MailSendDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "dispatch/EMailer.h"
#include "platform/MessageBox.h"
#include "platform/ui/TListBox.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using platform::TDialog;

// Feeds the mail dialog with texts and file names, plays the clerk through Drive, and checks the
// strings after the dialog has closed. Recipients, subject and text are passed by reference and
// serve as both input and result. The dialog is run once directly and once through EMailer, where
// its cancel must reach the sender as an error. Message boxes are answered with OK and collected,
// so a refused send shows as a recorded warning while the steps go on in the same dialog.
class MailSendDialogTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({MailSendDialog::IDD_MAIL_SEND});
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
  }

  std::vector<std::string> boxes;
};

// The descriptions hold bare pointers. They point to string literals, which live as long as the
// program, so the vector may be returned and copied freely.
std::vector<MapiFileDesc> TwoFiles() {
  std::vector<MapiFileDesc> files(2);
  files[0].lpszFileName = "函稿.qel";
  files[1].lpszFileName = "附件.pdf";
  return files;
}

TEST_F(MailSendDialogTest, ShowsEditsAndReturnsTheTexts) {
  Drive([this](TDialog& dialog) {
    EXPECT_EQ("a@b", dialog.GetDlgItemText(MailSendDialog::IDC_RECIPIENTS));
    EXPECT_EQ("主旨", dialog.GetDlgItemText(MailSendDialog::IDC_SUBJECT));
    EXPECT_EQ("內容", dialog.GetDlgItemText(MailSendDialog::IDC_TEXT));
    auto* files = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(MailSendDialog::IDC_FILES));
    ASSERT_NE(nullptr, files);
    ASSERT_EQ(2, files->GetCount());
    EXPECT_EQ("函稿.qel", files->GetString(0));
    EXPECT_EQ("附件.pdf", files->GetString(1));
    // A separator between blanks names nobody, so it counts as an empty field.
    dialog.SetDlgItemText(MailSendDialog::IDC_RECIPIENTS, " ; ");
    dialogtest::Click(dialog, platform::IDOK);
    EXPECT_EQ(std::vector<std::string>{"請輸入收件者"}, boxes);
    // The list is split at the semicolon. The first entry is good; the second carries further text
    // after its address and is refused, and the warning quotes that entry alone.
    dialog.SetDlgItemText(MailSendDialog::IDC_RECIPIENTS, "c@d; c@d Bcc: evil@x");
    dialogtest::Click(dialog, platform::IDOK);
    EXPECT_EQ("郵件位址不正確：c@d Bcc: evil@x", boxes.back());
    dialog.SetDlgItemText(MailSendDialog::IDC_RECIPIENTS, "c@d; e@f");
    dialog.SetDlgItemText(MailSendDialog::IDC_SUBJECT, "新主旨");
    dialogtest::Click(dialog, platform::IDOK);
  });
  std::string recipients = "a@b", subject = "主旨", text = "內容";
  ASSERT_TRUE(RunMailSendDialog(nullptr, recipients, subject, text, TwoFiles()));
  EXPECT_EQ("c@d; e@f", recipients);
  EXPECT_EQ("新主旨", subject);
  EXPECT_EQ("內容", text);

  // The second run starts with the texts returned by the first. The subject is changed and
  // cancelled, so it must still be the one sent before.
  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(MailSendDialog::IDC_SUBJECT, "不要");
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunMailSendDialog(nullptr, recipients, subject, text, TwoFiles()));
  EXPECT_EQ("新主旨", subject);
}

TEST_F(MailSendDialogTest, CancellingTheInstalledDialogCancelsTheSend) {
  // Must come before SendMail: it makes the mailer show this dialog.
  InstallMailSendDialog();
  // Counts the openings. The checks inside the steps would pass unnoticed if the dialog never
  // opened, so the count of 1 is checked as well.
  int shown = 0;
  Drive([&shown](TDialog& dialog) {
    ++shown;
    EXPECT_EQ("to@example.org", dialog.GetDlgItemText(MailSendDialog::IDC_RECIPIENTS));
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EMailer mailer;
  ClearError();
  EXPECT_FALSE(mailer.SendMail(1, 0, "to@example.org", "主旨", "內容", 0, nullptr));
  EXPECT_EQ(1, shown);
  EXPECT_STREQ("使用者中斷", GetErrorText());
}

}  // namespace

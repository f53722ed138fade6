// The mail send dialog and its runner.
#include "dispatch/ui/MailSendDialog.h"

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "platform/MailMessage.h"

namespace {

// Limits of what the clerk types; a text limit n lets the control hold n - 1 bytes.
constexpr unsigned kRecipientsLimit = 1024;
// Allows 255 bytes of subject; the text limit below allows 4095.
constexpr unsigned kSubjectLimit = 256;
constexpr unsigned kTextLimit = 4096;

// Gives RunMailSendDialog the shape the mail send hook expects, which passes no parent window, so
// the dialog opens with a null parent.
bool SendThroughDialog(std::string& recipients, std::string& subject, std::string& text,
                       const std::vector<MapiFileDesc>& files) {
  return RunMailSendDialog(nullptr, recipients, subject, text, files);
}

}  // namespace

// Keeps references to the caller's texts and files, so all of them must outlive the dialog.
MailSendDialog::MailSendDialog(platform::TWindow* parent, std::string& recipients,
                               std::string& subject, std::string& text,
                               const std::vector<MapiFileDesc>& files)
    : TDialog(parent, IDD_MAIL_SEND),
      recipients_(recipients),
      subject_(subject),
      text_(text),
      files_(files),
      filesBox_(nullptr) {
  new EditBox(this, IDC_RECIPIENTS, kRecipientsLimit);
  new EditBox(this, IDC_SUBJECT, kSubjectLimit);
  new EditBox(this, IDC_TEXT, kTextLimit);
  filesBox_ = new ListBox(this, IDC_FILES);
}

void MailSendDialog::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_RECIPIENTS, recipients_.c_str());
  SetDlgItemText(IDC_SUBJECT, subject_.c_str());
  SetDlgItemText(IDC_TEXT, text_.c_str());
  // The files are listed for information only; CmOk never reads this box back.
  for (const MapiFileDesc& file : files_) filesBox_->Add(file.lpszFileName.c_str());
  CenterWindow(this);
}

void MailSendDialog::CmOk() {
  const std::string recipients = GetDlgItemText(IDC_RECIPIENTS);
  // Text made up only of blanks, semicolons and commas, such as " ; ,", counts as no recipient.
  if (recipients.find_first_not_of(" ;,") == std::string::npos) {
    WarningBox("請輸入收件者");
    return;
  }
  // Said here, where the clerk can mend it, before the send refuses it.
  for (const std::string& recipient : SplitRecipients(recipients)) {
    // The first bad address stops the check and is named in the warning, with the dialog left
    // open.
    if (!platform::IsMailAddress(recipient)) {
      WarningBox((kBadAddressText + recipient).c_str());
      return;
    }
  }
  // The caller's texts are written only after every check has passed, so a refused OK changes none
  // of them.
  recipients_ = recipients;
  subject_ = GetDlgItemText(IDC_SUBJECT);
  text_ = GetDlgItemText(IDC_TEXT);
  TDialog::CmOk();
}

// The dialog edits copies, and the caller's strings are replaced together only when it closes with
// OK; any other ending returns false and leaves them as they were.
bool RunMailSendDialog(platform::TWindow* parent, std::string& recipients, std::string& subject,
                       std::string& text, const std::vector<MapiFileDesc>& files) {
  std::string editedRecipients = recipients;
  std::string editedSubject = subject;
  std::string editedText = text;
  MailSendDialog dialog(parent, editedRecipients, editedSubject, editedText, files);
  if (dialog.Execute() != platform::IDOK) return false;
  recipients = editedRecipients;
  subject = editedSubject;
  text = editedText;
  return true;
}

// Has to run before a send that should show this dialog, since this call is what connects it to
// the hook.
void InstallMailSendDialog() { SetMailSendHook(&SendThroughDialog); }

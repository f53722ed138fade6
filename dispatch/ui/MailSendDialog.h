// The send dialog of the system's mail: the clerk sees and edits the recipients, the subject
// and the text, and sees the files that go with the message.
#pragma once

#include <string>
#include <vector>

#include "dispatch/SimpleMapi.h"
#include "platform/ui/TDialog.h"

class ListBox;

class MailSendDialog : public platform::TDialog {
 public:
  // A dialog id of its own, beside the system's numbered dialogs.
  enum {
    IDD_MAIL_SEND = 3951,
    IDC_RECIPIENTS = 501,
    IDC_SUBJECT = 502,
    IDC_TEXT = 503,
    IDC_FILES = 504
  };

  MailSendDialog(platform::TWindow* parent, std::string& recipients, std::string& subject,
                 std::string& text, const std::vector<MapiFileDesc>& files);

  void SetupWindow() override;
  void CmOk() override;

 private:
  std::string& recipients_;
  std::string& subject_;
  std::string& text_;
  const std::vector<MapiFileDesc>& files_;
  ListBox* filesBox_;
};

/// Runs the dialog; true, with the texts replaced, when the clerk sends.
[[nodiscard]] bool RunMailSendDialog(platform::TWindow* parent, std::string& recipients,
                                     std::string& subject, std::string& text,
                                     const std::vector<MapiFileDesc>& files);

/// Makes the dialog the mail's send dialog (programs with windows call it at start).
void InstallMailSendDialog();

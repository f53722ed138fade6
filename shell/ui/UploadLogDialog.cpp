// The upload log window.
#include "shell/ui/UploadLogDialog.h"

#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ListBox.h"

// The log is split into lines here, and the list box is filled from them only in SetupWindow,
// after the base set-up.
UploadLogDialog::UploadLogDialog(platform::TWindow* parent, const std::string& heading,
                                 const std::string& log)
    : TDialog(parent, IDD_UPLOAD_LOG),
      heading_(heading),
      lines_(SplitTextLines(log)),
      list_(new ListBox(this, IDC_LINES)) {}

void UploadLogDialog::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_HEADING, heading_.c_str());
  for (const std::string& line : lines_) list_->AddString(line.c_str());
  CenterWindow(this);
}

// The window is only for reading, so the result of Execute is dropped whichever way it closes.
void ShowUploadLog(platform::TWindow* parent, const std::string& heading, const std::string& log) {
  UploadLogDialog dialog(parent, heading, log);
  static_cast<void>(dialog.Execute());
}

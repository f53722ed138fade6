// The name dialog and its runner.
#include "base/ui/ReFileName.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"

ReFileName::ReFileName(platform::TWindow* parent, std::string& title, std::string& fileName,
                       bool& accepted)
    : TDialog(parent, IDD_RENAME), title_(title), fileName_(fileName), accepted_(accepted) {
  accepted_ = false;
  new EditBox(this, IDC_TITLE, kNameSize);
  new EditBox(this, IDC_FILE_NAME, kNameSize);
}

void ReFileName::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_TITLE, title_.c_str());
  SetDlgItemText(IDC_FILE_NAME, fileName_.c_str());
  CenterWindow(this);
}

void ReFileName::CmOk() {
  // The edits hold at most kNameSize - 1 bytes, cut on a character boundary.
  title_ = GetDlgItemText(IDC_TITLE);
  fileName_ = GetDlgItemText(IDC_FILE_NAME);
  accepted_ = true;
  TDialog::CmOk();
}

bool RunReFileName(platform::TWindow* parent, std::string& title, std::string& fileName) {
  bool accepted = false;
  ReFileName dialog(parent, title, fileName, accepted);
  static_cast<void>(dialog.Execute());
  return accepted;
}

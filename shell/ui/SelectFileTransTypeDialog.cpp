// The conversion choice dialog and its runner.
#include "shell/ui/SelectFileTransTypeDialog.h"

#include "base/PathName.h"
#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EditBox.h"
#include "platform/ui/TCheckBox.h"

namespace {

// The target names are short; the box only lists them.
constexpr unsigned kTargetSize = 80;

}  // namespace

// The target texts and the choice are copied, so the caller's own choice is untouched while the
// dialog is open.
SelectFileTransTypeDialog::SelectFileTransTypeDialog(platform::TWindow* parent,
                                                     const std::vector<std::string>& targets,
                                                     const TransChoice& choice)
    : TDialog(parent, IDD_SELECT_FILE_TRANS_TYPE),
      targets_(targets),
      choice_(choice),
      targetBox_(new ComboBox(this, IDC_TARGET, kTargetSize)),
      directoryEdit_(new EditBox(this, IDC_DIRECTORY, PathSize)) {
  new platform::TCheckBox(this, IDC_OWN_NAME);
  new platform::TCheckBox(this, IDC_ASK_KIND);
  Responses.AddCommand(IDC_BROWSE, [this] { Browse(); });
}

// The base set-up comes first because the calls after it work on the dialog's controls.
void SelectFileTransTypeDialog::SetupWindow() {
  TDialog::SetupWindow();
  for (const std::string& target : targets_) targetBox_->AddString(target.c_str());
  targetBox_->SetSelIndex(choice_.index);
  SetDlgItemText(IDC_DIRECTORY, choice_.directory.c_str());
  CheckDlgButton(IDC_OWN_NAME, choice_.ownName ? 1 : 0);
  CheckDlgButton(IDC_ASK_KIND, choice_.askKind ? 1 : 0);
  CenterWindow(this);
}

void SelectFileTransTypeDialog::Browse() {
  // One buffer serves both ways: it gives the selector its starting directory and takes the chosen
  // one. When the selector returns false the field keeps what was typed.
  char directory[PathSize];
  StrCopyBounded(GetDlgItemText(IDC_DIRECTORY).c_str(), directory, PathSize);
  if (SelectDirectory(this, directory, nullptr)) SetDlgItemText(IDC_DIRECTORY, directory);
}

void SelectFileTransTypeDialog::CmOk() {
  const int index = targetBox_->GetSelIndex();
  // A negative index means nothing is selected; the index given at the start then stays.
  if (index >= 0) choice_.index = index;
  char directory[PathSize];
  StrCopyBounded(GetDlgItemText(IDC_DIRECTORY).c_str(), directory, PathSize);
  choice_.directory = directory;
  choice_.ownName = IsDlgButtonChecked(IDC_OWN_NAME) != 0;
  choice_.askKind = IsDlgButtonChecked(IDC_ASK_KIND) != 0;
  // The base method comes last, after the controls have been read into choice_, since it ends the
  // dialog.
  TDialog::CmOk();
}

bool RunSelectFileTransType(platform::TWindow* parent, const std::vector<std::string>& targets,
                            TransChoice& choice) {
  // The dialog works on its own copy, and any result but IDOK returns before the copy back, so a
  // cancelled run leaves the caller's values as they were.
  SelectFileTransTypeDialog dialog(parent, targets, choice);
  if (dialog.Execute() != platform::IDOK) return false;
  choice = dialog.GetChoice();
  return true;
}

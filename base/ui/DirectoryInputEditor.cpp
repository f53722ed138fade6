// The directory input dialog and its runner.
#include "base/ui/DirectoryInputEditor.h"

#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EditBox.h"

DirectoryInputEditor::DirectoryInputEditor(platform::TWindow* parent, const char* directory,
                                           const char* prompt)
    : TDialog(parent, IDD_DIRECTORY_INPUT), prompt_(prompt != nullptr ? prompt : "") {
  StrCopyBounded(directory != nullptr ? directory : "", directory_, PathSize);
  edit_ = new EditBox(this, IDC_DIRECTORY, PathSize);
  Responses.AddCommand(IDC_BROWSE, [this] { Browse(); });
}

void DirectoryInputEditor::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_DIRECTORY, directory_);
  SetDlgItemText(IDC_PROMPT, prompt_.c_str());
  CenterWindow(this);
}

void DirectoryInputEditor::Browse() {
  char directory[PathSize];
  GetDlgItemText(IDC_DIRECTORY, directory, PathSize);
  if (SelectDirectory(this, directory, nullptr)) SetDlgItemText(IDC_DIRECTORY, directory);
}

void DirectoryInputEditor::CmOk() {
  GetDlgItemText(IDC_DIRECTORY, directory_, PathSize);
  TDialog::CmOk();
}

bool InputDirectory(platform::TWindow* parent, char* directory, const char* prompt) {
  if (directory == nullptr) return false;
  DirectoryInputEditor dialog(parent, directory, prompt);
  if (dialog.Execute() != platform::IDOK) return false;
  StrCopyBounded(dialog.GetDirectory(), directory, PathSize);
  return true;
}

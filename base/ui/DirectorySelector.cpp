// The directory selector and its runner.
#include "base/ui/DirectorySelector.h"

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/DirectoryTree.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"

DirectorySelector::DirectorySelector(platform::TWindow* parent, const char* directory,
                                     const char* caption)
    : TDialog(parent, IDD_DIRECTORY_SELECTOR) {
  AbsoluteDirectoryList(directory != nullptr ? directory : "", currentDirectory_);
  if (caption != nullptr) SetCaption(caption);
  edit_ = new EditBox(this, IDC_DIRECTORY, PathSize);
  tree_ = new ListBox(this, IDC_TREE);
  drives_ = new ComboBox(this, IDC_DRIVES, PathSize);
  Responses.AddNotify(IDC_TREE, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { TreeDoubleClicked(); });
  Responses.AddNotify(IDC_DRIVES, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) { DriveChosen(); });
  Responses.AddNotify(IDC_DIRECTORY, platform::EN_CHANGE,
                      [this](const platform::TMessage&) { DirectoryEdited(); });
}

void DirectorySelector::SetupWindow() {
  TDialog::SetupWindow();
  FillDriveList(drives_, currentDirectory_);
  ShowDirectory();
  CenterWindow(this);
}

// The edit, the tree and the drive follow the current directory.
void DirectorySelector::ShowDirectory() {
  StrCopyBounded(currentDirectory_, typingBase_, PathSize);
  settingText_ = true;
  SetDlgItemText(IDC_DIRECTORY, currentDirectory_);
  settingText_ = false;
  FillDirectoryTree(tree_, currentDirectory_, &unconvertibleFolders_);
  char drive[3];
  DriveOfPath(currentDirectory_, drive);
  const int index = drives_->FindExactString(drive);
  if (index >= 0) drives_->SetSelIndex(index);
}

void DirectorySelector::TreeDoubleClicked() {
  char path[PathSize];
  if (!ChosenTreeDirectory(*tree_, unconvertibleFolders_, currentDirectory_, path)) return;
  StrCopyBounded(path, currentDirectory_, PathSize);
  ShowDirectory();
}

void DirectorySelector::DriveChosen() {
  const int index = drives_->GetSelIndex();
  if (index < 0) return;
  AbsoluteDirectoryList(drives_->GetString(index).c_str(), currentDirectory_);
  ShowDirectory();
}

void DirectorySelector::DirectoryEdited() {
  if (settingText_) return;
  char text[PathSize];
  GetDlgItemText(IDC_DIRECTORY, text, PathSize);
  if (text[0] == '\0') return;
  char typed[PathSize];
  ResolveTypedDirectories(typingBase_, text, typed);
  if (!DirectoriesExist(typed)) return;
  AbsoluteDirectoryList(typed, currentDirectory_);
  FillDirectoryTree(tree_, currentDirectory_, &unconvertibleFolders_);
  char drive[3];
  DriveOfPath(currentDirectory_, drive);
  const int index = drives_->FindExactString(drive);
  if (index >= 0) drives_->SetSelIndex(index);
}

void DirectorySelector::CmOk() {
  char text[PathSize];
  GetDlgItemText(IDC_DIRECTORY, text, PathSize);
  char typed[PathSize];
  if (text[0] == '\0') {
    StrCopyBounded(currentDirectory_, typed, PathSize);
  } else {
    ResolveTypedDirectories(typingBase_, text, typed);
  }
  if (!DirectoriesExist(typed)) {
    WarningBox(ErrorMessage(ERR_BAD_DIRECTORY, text));
    return;
  }
  AbsoluteDirectoryList(typed, chosenDirectory_);
  TDialog::CmOk();
}

bool SelectDirectory(platform::TWindow* parent, char* directory, const char* caption) {
  if (directory == nullptr) return false;
  DirectorySelector dialog(parent, directory, caption);
  if (dialog.Execute() != platform::IDOK) return false;
  StrCopyBounded(dialog.GetChosenDirectory(), directory, PathSize);
  return true;
}

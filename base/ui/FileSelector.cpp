// The file selector and its runner.
#include "base/ui/FileSelector.h"

#include <cstring>
#include <string>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "base/UnconvertibleArgument.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/DirectoryTree.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"

namespace {

// Typing that finds its file in the list: longer texts are left alone.
constexpr std::size_t kLongestSearchText = 10;

bool PatternHasWildcard(const char* text) { return std::strpbrk(text, "*?") != nullptr; }

bool EndsWithSeparator(const char* text) {
  const Big5View view(text);
  const std::size_t last = view.FindLastOf(kPathSeparators);
  return last != Big5View::npos && last + 1 == view.Size();
}

// The extension of a single pattern without wildcards ("*.txt" gives "txt"); empty when
// the pattern is a list or its extension holds a wildcard.
std::string PlainExtension(const char* pattern) {
  if (std::strchr(pattern, ';') != nullptr) return {};
  const char* dot = std::strchr(pattern, '.');
  if (dot == nullptr || dot[1] == '\0' || PatternHasWildcard(dot + 1)) return {};
  return dot + 1;
}

}  // namespace

FileSelector::FileSelector(platform::TWindow* parent, const char* name, const char* directory,
                           StringList& types, int typeIndex, int resourceId)
    : TDialog(parent, resourceId),
      initialName_(OrEmpty(name)),
      types_(types),
      typeIndex_(typeIndex),
      refreshAtSetup_(resourceId == IDD_FILE_SELECTOR) {
  char first[PathSize];
  FirstDirectory(OrEmpty(directory), first);
  AbsoluteDirectoryList(first, currentDirectory_);
  nameEdit_ = new EditBox(this, IDC_NAME, PathSize);
  fileList_ = new ListBox(this, IDC_FILES);
  typeBox_ = new ComboBox(this, IDC_TYPES, PathSize);
  treeList_ = new ListBox(this, IDC_TREE);
  driveBox_ = new ComboBox(this, IDC_DRIVES, PathSize);
  Responses.AddNotify(IDC_NAME, platform::EN_CHANGE,
                      [this](const platform::TMessage&) { NameChanged(); });
  Responses.AddNotify(IDC_FILES, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { FileChosen(); });
  Responses.AddNotify(IDC_FILES, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { FileDoubleClicked(); });
  Responses.AddNotify(IDC_TREE, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { TreeDoubleClicked(); });
  Responses.AddNotify(IDC_TYPES, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) { TypeChosen(); });
  Responses.AddNotify(IDC_DRIVES, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) { DriveChosen(); });
}

void FileSelector::SetupWindow() {
  TDialog::SetupWindow();
  if (typeIndex_ < 0 || typeIndex_ >= types_.GetCount()) typeIndex_ = 0;
  ExtractPattern(types_.GetAt(typeIndex_), pattern_);
  for (int i = 0; i < types_.GetCount(); ++i) typeBox_->AddString(types_.GetAt(i));
  typeBox_->SetSelIndex(typeIndex_);
  char name[PathSize];
  GetInitialName(name);
  SetNameText(name);
  FillDriveList(driveBox_, currentDirectory_);
  if (refreshAtSetup_) Refresh();
  CenterWindow(this);
}

void FileSelector::FillFileList(ListBox* list, const char* directory, const char* pattern) {
  StringList found;
  ListFiles(directory, pattern, found, &unconvertibleFiles_);
  StringList sorted;
  sorted.SetAddMode(StringList::ADD_SORTED);
  for (int i = 0; i < found.GetCount(); ++i)
    if (!sorted.Add(found.GetAt(i))) break;  // Add posted the error: the list shows what fit
  list->ClearList();
  for (int i = 0; i < sorted.GetCount(); ++i) list->AddString(sorted.GetAt(i));
}

bool FileSelector::ResolveDirectory(char* directory, char* name) {
  // An empty name would be accepted as a file otherwise.
  if (name[0] == '\0' || !IsValidFileName(name)) return false;
  char found[PathSize];
  if (FindFileDirectory(directory, name, found)) {
    StrCopyBounded(found, directory, PathSize);
  } else {
    char first[PathSize];
    FirstDirectory(directory, first);
    StrCopyBounded(first, directory, PathSize);
  }
  return true;
}

void FileSelector::ChangeExtension(char* nameText, const char* extension) {
  std::string base = nameText;
  const std::size_t dot = base.rfind('.');  // '.' is never the trail byte of a character
  if (dot != std::string::npos) base.erase(dot);
  base += '.';
  base += extension;
  StrCopyBounded(base.c_str(), nameText, PathSize);
}

void FileSelector::GetInitialName(char* buffer) {
  StrCopyBounded(initialName_.empty() ? pattern_ : initialName_.c_str(), buffer, PathSize);
}

void FileSelector::SetFileName(const char* text) { SetNameText(text); }

void FileSelector::NameEdited() {}

void FileSelector::Refresh() {
  FillFileList(fileList_, currentDirectory_, pattern_);
  char shown[PathSize];
  AbbreviateDirectory(currentDirectory_, shown);
  SetDlgItemText(IDC_DIRECTORY_TEXT, shown);
  FillDirectoryTree(treeList_, currentDirectory_, &unconvertibleFolders_);
  char drive[3];
  DriveOfPath(currentDirectory_, drive);
  const int index = driveBox_->FindExactString(drive);
  if (index >= 0) driveBox_->SetSelIndex(index);
}

void FileSelector::SetNameText(const char* text) {
  rememberedName_ = text;
  pickedUnconvertible_.clear();
  const bool saved = settingName_;
  settingName_ = true;
  SetDlgItemText(IDC_NAME, text);
  settingName_ = saved;
}

void FileSelector::WarnBadName(const char* name) {
  const std::string argument = std::string("檔名=[") + name + "]";
  WarningBox(ErrorMessage(ERR_BAD_FILENAME, argument.c_str()));
}

void FileSelector::NameChanged() {
  if (settingName_) return;
  pickedUnconvertible_.clear();
  const std::string text = GetDlgItemText(IDC_NAME);
  if (text.size() <= kLongestSearchText) fileList_->SelectText(text.c_str());
  NameEdited();
}

void FileSelector::FileChosen() {
  const int index = fileList_->GetSelIndex();
  if (index < 0) return;
  const std::string text = fileList_->GetString(index);
  settingName_ = true;
  SetFileName(text.c_str());
  settingName_ = false;
  if (unconvertibleFiles_.IndexOf(text.c_str()) >= 0) pickedUnconvertible_ = text;
}

void FileSelector::FileDoubleClicked() {
  FileChosen();
  CmOk();
}

void FileSelector::TreeDoubleClicked() {
  char path[PathSize];
  if (!ChosenTreeDirectory(*treeList_, unconvertibleFolders_, currentDirectory_, path)) return;
  StrCopyBounded(path, currentDirectory_, PathSize);
  Refresh();
}

void FileSelector::TypeChosen() {
  const int index = typeBox_->GetSelIndex();
  if (index < 0 || index >= types_.GetCount()) return;
  typeIndex_ = index;
  ExtractPattern(types_.GetAt(index), pattern_);
  FillFileList(fileList_, currentDirectory_, pattern_);
  char name[PathSize];
  GetDlgItemText(IDC_NAME, name, PathSize);
  if (PatternHasWildcard(name)) {
    SetNameText(pattern_);
    return;
  }
  const std::string extension = PlainExtension(pattern_);
  if (extension.empty() || !IsShortFileName(name)) return;
  ChangeExtension(name, extension.c_str());
  SetNameText(name);
}

void FileSelector::DriveChosen() {
  const int index = driveBox_->GetSelIndex();
  if (index < 0) return;
  AbsoluteDirectoryList(driveBox_->GetString(index).c_str(), currentDirectory_);
  Refresh();
}

bool FileSelector::AcceptNameText(char* directory, char* name) {
  char text[PathSize];
  GetDlgItemText(IDC_NAME, text, PathSize);
  char typed[PathSize];
  ResolveTypedDirectories(currentDirectory_, text, typed);
  if (text[0] != '\0' && !PatternHasWildcard(text) && DirectoriesExist(typed)) {
    // A directory typed: its files of the current type are shown.
    std::string withPattern = text;
    if (!EndsWithSeparator(text)) withPattern += '/';
    withPattern += pattern_;
    StrCopyBounded(withPattern.c_str(), text, PathSize);
  }
  char part[PathSize];
  DepartPathFilename(text, part, name);
  if (part[0] != '\0') {
    ResolveTypedDirectories(currentDirectory_, part, typed);
    if (!DirectoriesExist(typed)) {
      WarningBox(ErrorMessage(ERR_BAD_DIRECTORY, part));
      return false;
    }
    AbsoluteDirectoryList(typed, currentDirectory_);
  }
  if (PatternHasWildcard(name)) {
    StrCopyBounded(name, pattern_, PathSize);
    SetNameText(name);
    Refresh();
    return false;
  }
  StrCopyBounded(currentDirectory_, directory, PathSize);
  if (!ResolveDirectory(directory, name)) {
    WarnBadName(name);
    return false;
  }
  return true;
}

bool FileSelector::RefusePickedName() const {
  if (pickedUnconvertible_.empty() || GetDlgItemText(IDC_NAME) != pickedUnconvertible_)
    return false;
  ShowUnconvertibleNameRefusal(pickedUnconvertible_);
  return true;
}

void FileSelector::CmOk() {
  if (RefusePickedName()) return;
  char directory[PathSize];
  char name[PathSize];
  if (!AcceptNameText(directory, name)) return;
  StrCopyBounded(directory, chosenDirectory_, PathSize);
  StrCopyBounded(name, chosenName_, PathSize);
  TDialog::CmOk();
}

bool SelectFile(platform::TWindow* parent, char* name, char* directory, StringList& types,
                int typeIndex, int* chosenType) {
  if (name == nullptr || directory == nullptr) return false;
  FileSelector dialog(parent, name, directory, types, typeIndex);
  if (dialog.Execute() != platform::IDOK) return false;
  StrCopyBounded(dialog.GetChosenName(), name, PathSize);
  StrCopyBounded(dialog.GetChosenDirectory(), directory, PathSize);
  if (chosenType != nullptr) *chosenType = dialog.GetTypeIndex();
  return true;
}

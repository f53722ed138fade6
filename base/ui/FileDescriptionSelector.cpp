// The file selector by titles and its runner.
#include "base/ui/FileDescriptionSelector.h"

#include <cstring>
#include <string>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "platform/ui/TCheckBox.h"

namespace {

constexpr char kSection[] = "SelectFile";
constexpr char kKey[] = "UseInternalName";

bool HasWildcard(const char* text) { return std::strpbrk(text, "*?") != nullptr; }

}  // namespace

FileDescriptionSelector::FileDescriptionSelector(platform::TWindow* parent, const char* name,
                                                 const char* title, const char* directory,
                                                 StringList& types, int typeIndex,
                                                 bool internalAllowed)
    : FileSelector(parent, name, directory, types, typeIndex, IDD_FILE_DESCRIPTION_SELECTOR),
      initialTitle_(title != nullptr ? title : ""),
      internalAllowed_(internalAllowed) {
  if (internalAllowed_) {
    bool use = true;
    GetSettingBool(kSection, kKey, use);
    useInternal_ = use;
  }
  otherEdit_ = new EditBox(this, IDC_OTHER_NAME, PathSize);
  internalCheck_ = new platform::TCheckBox(this, IDC_USE_INTERNAL);
  Responses.AddCommand(IDC_USE_INTERNAL, [this] { InternalToggled(); });
}

void FileDescriptionSelector::SetupWindow() {
  FileSelector::SetupWindow();
  internalCheck_->SetCheck(internalAllowed_ && useInternal_ ? platform::BF_CHECKED
                                                            : platform::BF_UNCHECKED);
  internalCheck_->EnableWindow(internalAllowed_);
  ShowLabels();
  Refresh();
}

void FileDescriptionSelector::ShowLabels() {
  SetDlgItemText(IDC_NAME_LABEL, useInternal_ ? "內部檔名：" : "外部檔名：");
  SetDlgItemText(IDC_OTHER_LABEL, useInternal_ ? "外部檔名：" : "內部檔名：");
}

void FileDescriptionSelector::InternalToggled() {
  if (!internalAllowed_) return;
  useInternal_ = !useInternal_;
  internalCheck_->SetCheck(useInternal_ ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  // A flag is always a writable setting; a failed write of the file is posted by the flush.
  static_cast<void>(SetSettingBool(kSection, kKey, useInternal_));
  ShowLabels();
  const std::string name = GetDlgItemText(IDC_NAME);
  if (!HasWildcard(name.c_str())) {
    const std::string other = GetDlgItemText(IDC_OTHER_NAME);
    SetNameText(other.c_str());
    SetDlgItemText(IDC_OTHER_NAME, name.c_str());
  }
  FillFileList(fileList_, currentDirectory_, pattern_);
}

void FileDescriptionSelector::FillFileList(ListBox* list, const char* directory,
                                           const char* pattern) {
  if (!useInternal_) {
    FileSelector::FillFileList(list, directory, pattern);
    return;
  }
  StringList titles;
  ListDocumentTitles(directory, pattern, titles, false, &unconvertibleFiles_);
  StringList sorted;
  sorted.SetAddMode(StringList::ADD_SORTED);
  for (int i = 0; i < titles.GetCount(); ++i)
    if (!sorted.Add(titles.GetAt(i))) break;  // Add posted the error: the list shows what fit
  list->ClearList();
  for (int i = 0; i < sorted.GetCount(); ++i) list->AddString(sorted.GetAt(i));
}

void FileDescriptionSelector::GetInitialName(char* buffer) {
  FileSelector::GetInitialName(buffer);
  std::string other = initialTitle_;
  if (useInternal_) {
    other = initialName_;
    if (!initialTitle_.empty()) StrCopyBounded(initialTitle_.c_str(), buffer, PathSize);
  }
  if (other.find('*') != std::string::npos) other.clear();
  SetDlgItemText(IDC_OTHER_NAME, other.c_str());
}

void FileDescriptionSelector::SetFileName(const char* text) {
  SetNameText(text);
  char name[PathSize] = "";
  char title[DocumentTitleSize] = "";
  if (useInternal_) {
    char directory[PathSize];
    FindDocumentByTitle(currentDirectory_, pattern_, text, name, directory);
    SetDlgItemText(IDC_OTHER_NAME, name);
    return;
  }
  char directory[PathSize];
  char path[PathSize];
  if (FindFileDirectory(currentDirectory_, text, directory) && JoinPath(directory, text, path)) {
    ReadDocumentTitle(path, title);
  }
  SetDlgItemText(IDC_OTHER_NAME, title);
}

void FileDescriptionSelector::NameEdited() {
  if (!useInternal_) return;
  if (GetDlgItemText(IDC_NAME).size() != rememberedName_.size()) {
    SetDlgItemText(IDC_OTHER_NAME, "");
  }
}

void FileDescriptionSelector::ChangeExtension(char* nameText, const char* extension) {
  if (useInternal_ && std::strchr(nameText, '.') == nullptr) return;
  FileSelector::ChangeExtension(nameText, extension);
}

bool FileDescriptionSelector::ResolveDirectory(char* directory, char* name) {
  if (useInternal_) return ResolveByTitle(directory, name);
  if (!FileSelector::ResolveDirectory(directory, name)) return false;
  char path[PathSize];
  if (!JoinPath(directory, name, path) || !ReadDocumentTitle(path, chosenTitle_)) {
    GetDlgItemText(IDC_OTHER_NAME, chosenTitle_, DocumentTitleSize);
  }
  return true;
}

bool FileDescriptionSelector::ResolveByTitle(char* directory, char* name) {
  if (name[0] == '\0') return false;
  StrCopyBounded(name, chosenTitle_, DocumentTitleSize);
  char other[PathSize];
  GetDlgItemText(IDC_OTHER_NAME, other, PathSize);
  char foundName[PathSize];
  char foundDirectory[PathSize];
  if (other[0] == '\0') {
    FileNameForTitle(directory, pattern_, chosenTitle_, foundName, foundDirectory);
  } else if (!FindDocumentByTitle(directory, pattern_, chosenTitle_, foundName, foundDirectory)) {
    FirstDirectory(directory, foundDirectory);
    StrCopyBounded(other, foundName, PathSize);
  }
  StrCopyBounded(foundDirectory, directory, PathSize);
  StrCopyBounded(foundName, name, PathSize);
  return true;
}

bool SelectDocumentFile(platform::TWindow* parent, char* name, char* title, char* directory,
                        StringList& types, int typeIndex, int* chosenType, bool internalAllowed) {
  if (name == nullptr || title == nullptr || directory == nullptr) return false;
  FileDescriptionSelector dialog(parent, name, title, directory, types, typeIndex, internalAllowed);
  if (dialog.Execute() != platform::IDOK) return false;
  StrCopyBounded(dialog.GetChosenName(), name, PathSize);
  StrCopyBounded(dialog.GetChosenTitle(), title, DocumentTitleSize);
  StrCopyBounded(dialog.GetChosenDirectory(), directory, PathSize);
  if (chosenType != nullptr) *chosenType = dialog.GetTypeIndex();
  return true;
}

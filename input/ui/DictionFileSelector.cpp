// The dictionary file selector and its runner.
#include "input/ui/DictionFileSelector.h"

#include "base/Big5View.h"
#include "base/DocTitle.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EditBox.h"
#include "base/ui/UnconvertibleBoxText.h"
#include "input/DictionFile.h"
#include "platform/ui/TListBox.h"

namespace {

// Lets the user choose a dictionary file by folder and title. The directory box drives the list: a
// typed or browsed path raises a change notice, DirectoryChanged accepts it when it names existing
// folders, and Refill lists the titles found there. The dialog works on its own absolute copy of
// the directory until CmOk hands the results back.
platform::TListBox* TitleList(const platform::TDialog& dialog) {
  return dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(DictionFileSelector::IDC_TITLES));
}

std::string AbsoluteList(const std::string& list) {
  char absolute[PathSize] = "";
  AbsoluteDirectoryList(list.c_str(), absolute);
  return absolute;
}

}  // namespace

// In the initializers, the directory inside the parentheses is the parameter, so the member starts
// as the absolute form of the caller's text.
DictionFileSelector::DictionFileSelector(platform::TWindow* parent, std::string& directory,
                                         std::string& title)
    : TDialog(parent, IDD_DICTION_FILE_SELECTOR),
      callerDirectory(directory),
      callerTitle(title),
      directory(AbsoluteList(directory)) {
  new EditBox(this, IDC_TITLE, DictionFile::kMaxTitle + 1);
  new EditBox(this, IDC_DIRECTORY, PathSize);
  new platform::TListBox(this, IDC_TITLES);
  Responses.AddCommand(IDC_BROWSE, [this] { Browse(); });
  Responses.AddNotify(IDC_DIRECTORY, platform::EN_CHANGE,
                      [this](const platform::TMessage&) { DirectoryChanged(); });
  Responses.AddNotify(IDC_TITLES, platform::LBN_SELCHANGE, [this](const platform::TMessage&) {
    // CmOk reads the title box and not the list, so a selected line has to be copied there.
    const int index = TitleList(*this)->GetSelIndex();
    if (index >= 0) SetDlgItemText(IDC_TITLE, TitleList(*this)->GetString(index).c_str());
  });
  Responses.AddNotify(IDC_TITLES, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { CmOk(); });
}

void DictionFileSelector::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_TITLE, callerTitle.c_str());
  // Setting the text raises the same change notice as typing. The flag makes DirectoryChanged
  // ignore it, and the list is filled once, by the Refill below.
  settingDirectory = true;
  SetDlgItemText(IDC_DIRECTORY, callerDirectory.c_str());
  settingDirectory = false;
  Refill();
  CenterWindow(this);
}

void DictionFileSelector::Refill() {
  StringList titles;
  titles.SetAddMode(StringList::ADD_SORTED);
  // The title box keeps its text while the folder changes.
  ListDocumentTitlesKeepingRefused(directory.c_str(), "*.dic", titles, unconvertible);
  platform::TListBox* list = TitleList(*this);
  list->ClearList();
  for (std::int32_t i = 0; i < titles.GetCount(); ++i) list->AddString(titles.GetAt(i));
}

void DictionFileSelector::DirectoryChanged() {
  if (settingDirectory) return;
  const std::string typed = GetDlgItemText(IDC_DIRECTORY);
  // Typing passes through unfinished paths. Those leave the last accepted directory and its titles
  // in place.
  if (typed.empty() || !DirectoriesExist(typed.c_str())) return;
  directory = AbsoluteList(typed);
  Refill();
}

void DictionFileSelector::Browse() {
  char chosen[PathSize] = "";
  AbsoluteDirectoryList(GetDlgItemText(IDC_DIRECTORY).c_str(), chosen);
  // settingDirectory is false here, so the new text goes through DirectoryChanged, which refreshes
  // the titles.
  if (SelectDirectory(this, chosen, "選擇詞庫目錄")) SetDlgItemText(IDC_DIRECTORY, chosen);
}

void DictionFileSelector::CmOk() {
  // The refusal comes before anything is written to the caller, and the dialog stays open for
  // another choice.
  if (RefuseUnconvertibleBoxText(*this, unconvertible, {IDC_TITLE})) return;
  callerTitle = Big5Cut(GetDlgItemText(IDC_TITLE).c_str(), DictionFile::kMaxTitle);
  // Returns the last accepted directory in absolute form, not the text of the box, which may name
  // no existing folder.
  callerDirectory = directory;
  CloseWindow(platform::IDOK);
}

bool RunDictionFileSelector(platform::TWindow* parent, std::string& directory, std::string& title) {
  DictionFileSelector dialog(parent, directory, title);
  return dialog.Execute() == platform::IDOK;
}

// The restore dialog and its runner.
#include "base/ui/FileRestorer.h"

#include <cstdio>

#include "base/DocTitle.h"
#include "base/PathName.h"
#include "base/SelectionFileOps.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ListBox.h"

FileRestorer::FileRestorer(platform::TWindow* parent, const char* directories,
                           const char* backupDirectories, const char* pattern, const char* kindName)
    : FileListDialog(parent, IDD_RESTORE, kindName),
      directories_(AbsoluteList(directories)),
      backupDirectories_(AbsoluteList(backupDirectories)),
      pattern_(pattern != nullptr ? pattern : "") {
  char caption[256];
  std::snprintf(caption, sizeof caption, "取回備份%s檔", KindName().c_str());
  SetCaption(caption);
  Responses.AddCommand(IDC_APPLY, [this] { Restore(); });
  Responses.AddCommand(IDC_DELETE, [this] { DeleteBackups(); });
}

void FileRestorer::SetupWindow() {
  FileListDialog::SetupWindow();
  const std::string note =
      KindName() + "目錄：" + directories_ + "\n備份目錄：" + backupDirectories_;
  SetDlgItemText(IDC_NOTE, note.c_str());
  Fill();
  CenterWindow(this);
}

void FileRestorer::Fill() {
  StringList titles;
  titles.SetAddMode(StringList::ADD_SORTED);
  ListDocumentTitles(backupDirectories_.c_str(), pattern_.c_str(), titles, false, &Unconvertible());
  List().Fill(titles, nullptr);
}

void FileRestorer::Restore() {
  StringList selected;
  if (!CollectSelection(selected)) return;
  // The copy asks before replacing a document and reports when it is done.
  CopySelectedFiles(selected, backupDirectories_.c_str(), pattern_.c_str(), directories_.c_str());
}

void FileRestorer::DeleteBackups() {
  StringList selected;
  if (!CollectSelection(selected)) return;
  // Keep count 0: backups are removed, not kept as generations.
  DeleteSelectedFiles(selected, backupDirectories_.c_str(), pattern_.c_str(), 0);
  Fill();
}

void RunFileRestorer(platform::TWindow* parent, const char* directories,
                     const char* backupDirectories, const char* pattern, const char* kindName) {
  FileRestorer dialog(parent, directories, backupDirectories, pattern, kindName);
  static_cast<void>(dialog.Execute());
}

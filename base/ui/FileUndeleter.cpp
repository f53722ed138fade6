// The undelete dialog and its runner.
#include "base/ui/FileUndeleter.h"

#include <cstdio>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/SelectionFileOps.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ListBox.h"

FileUndeleter::FileUndeleter(platform::TWindow* parent, const char* directories,
                             const char* pattern, const char* kindName)
    : FileListDialog(parent, IDD_UNDELETE, kindName),
      directories_(AbsoluteList(directories)),
      pattern_(pattern != nullptr ? pattern : "") {
  char generations[PathSize];
  GenerationPattern(pattern_.c_str(), generations);
  generations_ = generations;
  char caption[256];
  std::snprintf(caption, sizeof caption, "救回被刪%s檔", KindName().c_str());
  SetCaption(caption);
  Responses.AddCommand(IDC_APPLY, [this] { Undelete(); });
  Responses.AddCommand(IDC_DELETE, [this] { Purge(); });
}

void FileUndeleter::ListGenerations(StringList& titles, StringList* unconvertible) const {
  titles.SetAddMode(StringList::ADD_SORTED);
  // A pattern without generations ("*" alone) must not list every file.
  if (generations_.empty()) return;
  ListDocumentTitles(directories_.c_str(), generations_.c_str(), titles, false, unconvertible);
}

void FileUndeleter::SetupWindow() {
  FileListDialog::SetupWindow();
  char note[256];
  std::snprintf(note, sizeof note, "可救回%s檔：", KindName().c_str());
  SetDlgItemText(IDC_NOTE, note);
  Fill();
  CenterWindow(this);
}

void FileUndeleter::Fill() {
  StringList titles;
  ListGenerations(titles, &Unconvertible());
  List().Fill(titles, nullptr);
  if (titles.GetCount() == 0 && IsModal()) CloseWindow(platform::IDOK);
}

void FileUndeleter::Undelete() {
  StringList selected;
  if (!CollectSelection(selected)) return;
  // A generation whose name is taken stays where it is, without a message.
  UndeleteSelectedFiles(selected, directories_.c_str(), pattern_.c_str());
  ClearError();
  Fill();
}

void FileUndeleter::Purge() {
  StringList selected;
  if (!CollectSelection(selected)) return;
  for (std::int32_t i = 0; i < selected.GetCount(); ++i) {
    char name[PathSize];
    char directory[PathSize];
    char path[PathSize];
    if (!FindDocumentByTitle(directories_.c_str(), generations_.c_str(), selected.GetAt(i), name,
                             directory) ||
        !JoinPath(directory, name, path))
      continue;
    static_cast<void>(RemoveFile(path, true));
  }
  // Removal failures are silent: the entry stays after the refill.
  ClearError();
  Fill();
}

void RunFileUndeleter(platform::TWindow* parent, const char* directories, const char* pattern,
                      const char* kindName) {
  FileUndeleter dialog(parent, directories, pattern, kindName);
  StringList titles;
  dialog.ListGenerations(titles);
  if (titles.GetCount() == 0) return;
  static_cast<void>(dialog.Execute());
}

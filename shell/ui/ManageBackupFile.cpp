// The backup copies manager.
#include "shell/ui/ManageBackupFile.h"

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "base/UnconvertibleArgument.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "base/ui/NoteFocus.h"
#include "base/ui/Prompts.h"
#include "platform/ui/WindowMessages.h"

// Both directory lists must be non-null, since they initialise std::string members.
ManageBackupFile::ManageBackupFile(platform::TWindow* parent, const char* documentDirectories,
                                   const char* formDirectories)
    : TDialog(parent, IDD_BACKUPS),
      documentDirectories_(documentDirectories),
      formDirectories_(formDirectories) {
  new EditBox(this, IDC_DOCUMENT_DIRECTORIES, PathSize);
  new EditBox(this, IDC_FORM_DIRECTORIES, PathSize);
  documents_ = new ListBox(this, IDC_DOCUMENTS);
  forms_ = new ListBox(this, IDC_FORMS);
  // Comes last because it looks up the edit boxes made above with GetDlgItem.
  ConnectControls();
}

void ManageBackupFile::ConnectControls() {
  using platform::TMessage;
  Responses.AddCommand(IDC_RESTORE, [this] { Restore(); });
  Responses.AddCommand(IDC_DELETE, [this] { Delete(); });
  Responses.AddCommand(IDC_BROWSE, [this] { Browse(); });
  Responses.AddCommand(IDC_TIMED, [this] { KindChosen(BackupKind::Timed); });
  Responses.AddCommand(IDC_AT_SAVING, [this] { KindChosen(BackupKind::AtSaving); });
  // The handlers capture `id` by value, as they run long after the loop has ended. Clicking the
  // browse button takes the focus from the edit box, so browseTarget_ remembers which box had it
  // last.
  for (const int id : {IDC_DOCUMENT_DIRECTORIES, IDC_FORM_DIRECTORIES}) {
    Responses.AddNotify(id, platform::EN_CHANGE,
                        [this, id](const TMessage&) { DirectoriesChanged(id); });
    NoteFocus(GetDlgItem(id), [this, id] { browseTarget_ = id; });
  }
}

void ManageBackupFile::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_DOCUMENT_DIRECTORIES, documentDirectories_.c_str());
  SetDlgItemText(IDC_FORM_DIRECTORIES, formDirectories_.c_str());
  CheckRadioButton(IDC_TIMED, IDC_AT_SAVING, IDC_TIMED);
  kind_ = BackupKind::Timed;
  browseTarget_ = IDC_DOCUMENT_DIRECTORIES;
  // Until this is set DirectoriesChanged does nothing, so the two texts set above cannot start a
  // filling before the kind of backup is chosen. FillLists then runs with everything in place.
  ready_ = true;
  FillLists();
  CenterWindow(this);
}

void ManageBackupFile::KindChosen(BackupKind kind) {
  kind_ = kind;
  FillLists();
}

// Lists the titles of the chosen kind on both sides, reading the directories from the edit boxes
// as they stand and not from the strings given to the constructor. The old selection goes with the
// old entries.
void ManageBackupFile::FillLists() {
  for (const bool forms : {false, true}) {
    StringList titles;
    const BackupSide side = Side(forms);
    ListDocumentTitles(side.directories.c_str(), BackupPattern(kind_, forms), titles, false,
                       forms ? &unconvertibleForms_ : &unconvertibleDocuments_);
    ListBox& list = forms ? *forms_ : *documents_;
    list.ClearList();
    list.AddAll(titles);
  }
}

void ManageBackupFile::DirectoriesChanged(int id) {
  // This runs at each change of the text, so a half-typed directory that does not exist leaves the
  // lists as they were.
  if (ready_ && DirectoriesExist(GetDlgItemText(id).c_str())) FillLists();
}

void ManageBackupFile::Browse() {
  char directory[PathSize];
  StrCopyBounded(GetDlgItemText(browseTarget_).c_str(), directory, PathSize);
  const char* caption =
      browseTarget_ == IDC_DOCUMENT_DIRECTORIES ? "選擇公文文案卷目錄" : "選擇公文用紙表格目錄";
  if (!SelectDirectory(this, directory, caption)) return;
  char absolute[PathSize];
  AbsoluteDirectoryList(directory, absolute);
  // The new text raises the box's change notice, and DirectoriesChanged refills the lists from it.
  SetDlgItemText(browseTarget_, absolute);
}

// Takes a snapshot of one side: the directories typed now and the titles selected now. FillLists
// needs only the directories, while Restore and Delete use the titles as well.
BackupSide ManageBackupFile::Side(bool forms) const {
  BackupSide side;
  side.forms = forms;
  side.directories = GetDlgItemText(forms ? IDC_FORM_DIRECTORIES : IDC_DOCUMENT_DIRECTORIES);
  const ListBox& list = forms ? *forms_ : *documents_;
  for (const int index : list.GetSelIndexes()) side.titles.push_back(list.GetString(index));
  return side;
}

// The prompts hold `this` as the owner of the question box, so they may only be used while the
// dialog lives.
BackupPrompts ManageBackupFile::Prompts() {
  BackupPrompts prompts;
  prompts.askOkCancel = [this](const char* text) { return AskOkCancel(this, text, false); };
  prompts.warn = [](const char* text) { WarningBox(text); };
  return prompts;
}

// Looks through both lists before anything is touched, so a single such entry in either one stops
// the whole restore or delete.
bool ManageBackupFile::RefuseUnconvertibleSelection() {
  for (const bool forms : {false, true}) {
    const ListBox& list = forms ? *forms_ : *documents_;
    const StringList& unconvertible = forms ? unconvertibleForms_ : unconvertibleDocuments_;
    for (const int index : list.GetSelIndexes()) {
      if (RefuseUnconvertiblePick(unconvertible, list.GetString(index).c_str())) return true;
    }
  }
  return false;
}

void ManageBackupFile::Restore() {
  if (RefuseUnconvertibleSelection()) return;
  // Titles are copied out of the lists here, so the work and its prompts do not depend on list
  // indexes. The lists are refilled whatever the outcome, because part of the backups may have
  // been handled.
  const BackupSide sides[] = {Side(false), Side(true)};
  static_cast<void>(RestoreBackups(kind_, sides, Prompts()));
  FillLists();
}

void ManageBackupFile::Delete() {
  if (RefuseUnconvertibleSelection()) return;
  // As in Restore, the titles have to be read before FillLists clears the entries.
  const BackupSide sides[] = {Side(false), Side(true)};
  static_cast<void>(DeleteBackups(kind_, sides, Prompts()));
  FillLists();
}

void RunManageBackupFile(platform::TWindow* parent, const char* documentDirectories,
                         const char* formDirectories) {
  ManageBackupFile dialog(parent, documentDirectories, formDirectories);
  static_cast<void>(dialog.Execute());
}

// The dictionary file editor and its runner.
#include "input/ui/DictionFileEditor.h"

#include <cstdio>
#include <string>

#include "base/Big5View.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ChooseFileByFlag.h"
#include "base/ui/EditBox.h"
#include "base/ui/StringInput.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/ImportDictionaryGroups.h"
#include "input/InputAidSettings.h"
#include "input/OpenDictionFileList.h"
#include "input/ui/DictionFieldEditor.h"
#include "platform/MessageBox.h"
#include "platform/ui/TListBox.h"

namespace {

// Edits the set of dictionaries in one file. The list box shows their names sorted, not in file
// order, so a line is matched to its dictionary by name through FindField. Open hands one
// dictionary to the phrase editor, while the other commands change the DictionFile in memory and
// refill the list where the names may have changed. The runner makes sure that a file with the
// title exists, opens it, runs the dialog on it and releases it with a save once the dialog is
// gone.
constexpr char kTextFileType[] = "詞庫文字檔 (*.txt)";
constexpr char kTextFileFilter[] = "詞庫文字檔(*.txt)|*.txt";

platform::TListBox* FieldList(const platform::TDialog& dialog) {
  return dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(DictionFileEditor::IDC_FIELDS));
}

/// The chosen file's path, or empty when the choice was cancelled; a file to write that is
/// there already only when the clerk was asked about it by that name.
std::string ChooseTextFile(platform::TWindow* parent, const char* type, FileChoice choice) {
  char name[PathSize] = "";
  char directory[PathSize] = "";
  if (!ChooseFileByFlag(parent, name, directory, type, kTextFileFilter, choice)) return {};
  // A file to read is taken under the name given; the extension and the question about replacing
  // matter only for writing.
  if (choice != FileChoice::kSave) return JoinedPath(directory, name);
  // The desktop's dialog asked about the name it handed back; ".txt" added makes another.
  const std::string asked = GetOpenSaveFlag() ? JoinedPath(directory, name) : std::string();
  // Must come after asked is filled, so that asked keeps the name the dialog put its question
  // about. For a chosen "list", asked ends in "list" and path in "list.txt", and MayReplace can
  // tell the two apart.
  FilenameAppendix(name, "txt");
  const std::string path = JoinedPath(directory, name);
  return MayReplace(path, asked) ? path : std::string();
}

}  // namespace

DictionFileEditor::DictionFileEditor(platform::TWindow* parent, DictionFile& file)
    : TDialog(parent, IDD_DICTION_FILE_EDITOR), file(file) {
  new EditBox(this, IDC_NAME, DictionField::kMaxName + 1);
  new platform::TListBox(this, IDC_FIELDS);
  Responses.AddCommand(IDC_OPEN, [this] { Open(); });
  // Adding and opening share one method, because Open creates the dictionary when no existing one
  // has the name.
  Responses.AddCommand(IDC_ADD, [this] { Open(); });
  Responses.AddCommand(IDC_DELETE, [this] { Delete(); });
  Responses.AddCommand(IDC_RENAME, [this] { Rename(); });
  Responses.AddCommand(IDC_SELECT_ALL, [this] { SelectAll(true); });
  Responses.AddCommand(IDC_UNSELECT_ALL, [this] { SelectAll(false); });
  // this->file is the member; a plain file would name the constructor's parameter, which the
  // lambda does not capture.
  Responses.AddCommand(IDC_RESET_COUNTERS, [this] { this->file.ResetCounters(); });
  Responses.AddCommand(IDC_SORT_BY_COUNT, [this] { Sort(DictionField::SORT_BY_COUNT); });
  Responses.AddCommand(IDC_SORT_BY_LENGTH, [this] { Sort(DictionField::SORT_BY_LENGTH); });
  Responses.AddCommand(IDC_SORT_BY_TEXT, [this] { Sort(DictionField::SORT_BY_TEXT); });
  Responses.AddCommand(IDC_IMPORT_TEXT, [this] { ImportText(); });
  Responses.AddCommand(IDC_EXPORT_TEXT, [this] { ExportText(); });
  Responses.AddCommand(IDC_IMPORT_GROUPS, [this] { ImportGroups(); });
  Responses.AddCommand(IDC_CLOSE, [this] { CloseWindow(platform::IDCANCEL); });
  Responses.AddNotify(IDC_FIELDS, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { TakeCaretLine(); });
  Responses.AddNotify(IDC_FIELDS, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { Open(); });
}

void DictionFileEditor::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_TITLE, file.GetTitle());
  Refill();
  CenterWindow(this);
}

void DictionFileEditor::CmOk() { Open(); }

void DictionFileEditor::Refill() {
  // The name box is emptied with each refill, since the dictionary it names may just have been
  // deleted or renamed.
  SetDlgItemText(IDC_NAME, "");
  StringList names;
  // Set before the first Add, so that each name goes to its sorted place as it is added.
  names.SetAddMode(StringList::ADD_SORTED);
  for (std::int32_t i = 0; i < file.GetCount(); ++i) {
    if (!names.Add(file.FieldAt(i)->GetName())) break;
  }
  platform::TListBox* list = FieldList(*this);
  list->ClearList();
  for (std::int32_t i = 0; i < names.GetCount(); ++i) list->AddString(names.GetAt(i));
}

void DictionFileEditor::TakeCaretLine() {
  const int caret = FieldList(*this)->GetCaretIndex();
  if (caret >= 0) SetDlgItemText(IDC_NAME, FieldList(*this)->GetString(caret).c_str());
}

// The edit holds whole characters only: a cut never leaves half a double-byte code.
void DictionFileEditor::Open() {
  const std::string name = Big5Cut(GetDlgItemText(IDC_NAME).c_str(), DictionField::kMaxName);
  if (name.empty()) {
    WarningBox("請先選擇要處理的詞庫，或另行輸入新的詞庫名稱");
    return;
  }
  // A new name gets its dictionary here, before the phrase editor opens. This method does not take
  // it out again when the editor is closed without a phrase.
  DictionField* field = file.FindOrAddField(name.c_str());
  if (field == nullptr) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return;
  }
  RunDictionFieldEditor(this, *field);
  Refill();
}

// Gathers names instead of indexes, because names still find the right dictionaries while the
// caller's loop deletes or renames others.
std::vector<std::string> DictionFileEditor::SelectedOrWarn() {
  std::vector<std::string> names;
  for (const int index : FieldList(*this)->GetSelIndexes()) {
    names.push_back(FieldList(*this)->GetString(index));
  }
  if (names.empty()) WarningBox("請先選擇要處理的詞庫");
  return names;
}

void DictionFileEditor::Delete() {
  const std::vector<std::string> names = SelectedOrWarn();
  if (names.empty()) return;
  if (platform::ShowMessageBox("確定要刪除表列中選定的詞庫？", "注意",
                               platform::MB_OKCANCEL | platform::MB_ICONQUESTION |
                                   platform::MB_DEFBUTTON2) != platform::IDOK) {
    return;
  }
  for (const std::string& name : names) {
    // Each name is looked up afresh, and one that is no longer found is passed over.
    if (DictionField* field = file.FindField(name.c_str())) file.Delete(field);
  }
  Refill();
}

void DictionFileEditor::Rename() {
  const std::vector<std::string> names = SelectedOrWarn();
  for (const std::string& name : names) {
    DictionField* field = file.FindField(name.c_str());
    if (field == nullptr) continue;
    // One byte longer than the longest name and zeroed, so the text ends in a zero even after a
    // full-length copy.
    char text[DictionField::kMaxName + 1] = {};
    name.copy(text, DictionField::kMaxName);
    // Cancel skips this name alone and goes on to the next one selected; in the phrase editor it
    // ends the whole edit.
    if (!InputString(this, "新的詞庫名稱：", text, sizeof text)) continue;
    // Its own name counts too: a rename onto any existing name is refused.
    if (file.FindField(text) != nullptr) {
      char message[256];
      std::snprintf(message, sizeof message, "詞庫〔%s〕已存在，\n不允許更名", text);
      WarningBox(message);
      continue;
    }
    field->SetName(text);
  }
  if (!names.empty()) Refill();
}

// Sorts the phrases inside each selected dictionary. The names on show do not change, so the list
// is not refilled and its selection stays for a further command.
void DictionFileEditor::Sort(int kind) {
  for (const std::string& name : SelectedOrWarn()) {
    if (DictionField* field = file.FindField(name.c_str())) field->Sort(kind);
  }
}

void DictionFileEditor::SelectAll(bool select) {
  platform::TListBox* list = FieldList(*this);
  for (int i = 0; i < list->GetCount(); ++i) list->SetSel(i, select);
}

void DictionFileEditor::ImportText() {
  const std::string path = ChooseTextFile(this, kTextFileType, FileChoice::kOpen);
  if (path.empty()) return;
  // Cleared first, so that ShowError reports only this import. The refill below runs whatever the
  // result, to show what the file holds now.
  ClearError();
  static_cast<void>(file.ImportText(path.c_str()));
  ShowError();
  Refill();
}

void DictionFileEditor::ExportText() {
  const std::string path = ChooseTextFile(this, kTextFileType, FileChoice::kSave);
  if (path.empty()) return;
  ClearError();
  static_cast<void>(file.ExportText(path.c_str()));
  ShowError();
}

void DictionFileEditor::ImportGroups() {
  char name[PathSize] = "";
  char directory[PathSize] = "";
  if (!ChooseFileByFlag(this, name, directory, "詞庫文字檔(*.txt)", kTextFileFilter)) return;
  // groups and members belong to the dialog, so they outlast a single import.
  if (!ImportDictionaryGroups(file, groups, members, directory, name)) {
    WarningBox("匯入失敗");
    return;
  }
  Refill();
  WarningBox("匯入成功");
}

void RunDictionFileEditor(platform::TWindow* parent, const char* directories, const char* title) {
  char name[PathSize] = "";
  char directory[PathSize] = "";
  // A failed search and an empty name are treated alike: both lead to a new file with this title.
  if (!FindDocumentByTitle(directories, "*.dic", title, name, directory) || name[0] == '\0') {
    DictionFile created;
    created.SetTitle(title);
    char unique[UniqueNameSize] = "";
    const bool reserved = MakeUniqueName(unique);
    // Only the generated name is wanted, so its reservation is given up before the ".dic" file is
    // saved under it.
    if (reserved) ReleaseUniqueName(unique);
    FirstDirectory(directories, directory);
    const std::string path = JoinedPath(directory, std::string(unique) + ".dic");
    if (!created.Save(path.c_str())) return;
  }
  // The file just created is found again by its title, so new and existing files take the same way
  // from here on.
  DictionFile* file = OpenDictionFile(directories, title);
  if (file == nullptr) return;
  {
    // The inner block destroys the dialog, which holds a reference to the file, before the file is
    // released below.
    DictionFileEditor dialog(parent, *file);
    dialog.Execute();
  }
  static_cast<void>(ReleaseDictionFile(file, true));
}

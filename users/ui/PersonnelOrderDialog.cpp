// The shared part of the personnel-order entry dialogs.
#include "users/ui/PersonnelOrderDialog.h"

#include <cstdio>
#include <utility>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/IdNumber.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "users/EncCodeFile.h"
#include "users/EncIdName.h"
#include "users/EncIdNameList.h"

// One per code file, shared by all boxes that carry its index. LoadCodeTables fills either entries
// or, with plainLines, lines; added collects what RememberNewEntries finds and stays in memory
// until CmOk appends it to the file.
struct PersonnelOrderDialog::CodeTable {
  const char* file = nullptr;
  const char* missing = nullptr;
  bool plainLines = false;
  EncIdNameList entries;
  StringList lines;
  StringList added;
};

namespace {

/// The first two blank-delimited tokens of a text.
std::pair<std::string, std::string> Tokens(const std::string& text) {
  std::pair<std::string, std::string> tokens;
  std::size_t at = 0;
  for (std::string* token : {&tokens.first, &tokens.second}) {
    at = text.find_first_not_of(" \t", at);
    if (at == std::string::npos) break;
    const std::size_t end = text.find_first_of(" \t", at);
    *token = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    // When the first token runs to the end of the text, at becomes npos, the next search finds
    // nothing and the second token stays empty. "A01  Clerk x" gives "A01" and "Clerk"; the rest
    // is dropped.
    at = end;
  }
  return tokens;
}

/// The lines of a file that are not empty and do not begin with ';'; false when it cannot
/// be opened.
bool LoadPlainLines(const char* path, StringList& lines) {
  File file(path);
  if (!file.Open("r")) return false;
  char line[256];
  while (file.ReadLine(line, sizeof line, true)) {
    if (line[0] != '\0' && line[0] != ';' && !lines.Add(line)) break;
  }
  return file.Close();
}

/// Adds an item to an editable box without touching the text in its field (the window layer
/// empties the field of a box that has nothing selected).
void AddKeepingText(ComboBox& box, const std::string& item) {
  const std::string shown = box.GetWindowText();
  box.AddString(item.c_str());
  if (box.GetWindowText() != shown) box.SetWindowText(shown.c_str());
}

}  // namespace

PersonnelOrderDialog::PersonnelOrderDialog(platform::TWindow* parent, int resourceId,
                                           const char* caption, const char* codeDirectory,
                                           std::vector<int> fieldOrder)
    : TDialog(parent, resourceId),
      caption(caption),
      codeDirectory(codeDirectory ? codeDirectory : ""),
      fieldOrder(std::move(fieldOrder)) {
  AddEdit(IDC_NAME, 12);
  AddEdit(IDC_ID, 11);
  // Each of these keeps the shown record's texts.
  AddOkCommand(IDC_CONFIRM, [this] { CmOk(); });
  AddOkCommand(IDC_ADD, [this] { CmAdd(); });
  AddOkCommand(IDC_PREVIOUS, [this] { CmPrevious(); });
  AddOkCommand(IDC_NEXT, [this] { CmNext(); });
  Responses.AddCommand(IDC_DISCARD, [this] { CmCancel(); });
  Responses.AddCommand(IDC_DELETE, [this] { CmDelete(); });
  // Enter steps through the fields; Esc (and the close box) must not drop the entries.
  Responses.AddCommand(platform::IDOK, [this] { FocusNextField(); });
  Responses.AddCommand(platform::IDCANCEL, [] {});
}

// Defined here because the unique_ptr members need CodeTable complete to delete it, and the header
// only declares it.
PersonnelOrderDialog::~PersonnelOrderDialog() = default;

std::size_t PersonnelOrderDialog::AddTable(const char* file, const char* missing, bool plainLines) {
  auto table = std::make_unique<CodeTable>();
  table->file = file;
  table->missing = missing;
  table->plainLines = plainLines;
  tables.push_back(std::move(table));
  return tables.size() - 1;
}

// The table must have been added before, since its index is used at once. A box on plain lines
// gets no completion handler.
void PersonnelOrderDialog::AddCodedBox(const CodedBox& box) {
  new ComboBox(this, box.id, 0);
  boxes.push_back(box);
  if (!tables[box.table]->plainLines) {
    Responses.AddNotify(box.id, platform::CBN_EDITCHANGE,
                        [this, id = box.id](const platform::TMessage&) { CompleteCode(id); });
  }
}

void PersonnelOrderDialog::AddEdit(int id, unsigned size) { new EditBox(this, id, size); }

void PersonnelOrderDialog::SetupWindow() {
  TDialog::SetupWindow();
  SetCaption(caption.c_str());
  // The boxes are filled before the record is shown, because adding an item can empty the field of
  // a box with nothing selected.
  LoadCodeTables();
  ShowRecord();
  UpdateButtons();
  CenterWindow(this);
}

void PersonnelOrderDialog::LoadCodeTables() {
  for (const auto& table : tables) {
    char path[PathSize] = "";
    const bool found = EncCodeFilePath(codeDirectory.c_str(), table->file, path) &&
                       (table->plainLines ? LoadPlainLines(path, table->lines)
                                          : LoadEncIdNameList(table->entries, path));
    // A table that fails to load costs a warning but not the dialog: its error is cleared here,
    // and the remaining tables are still loaded.
    ClearError();
    if (!found) WarningBox(table->missing);
  }
  FillBoxes();
}

void PersonnelOrderDialog::FillBoxes() {
  for (const CodedBox& box : boxes) {
    auto* combo = static_cast<ComboBox*>(GetDlgItem(box.id));
    CodeTable& table = *tables[box.table];
    if (table.plainLines) {
      for (std::int32_t i = 0; i < table.lines.GetCount(); ++i)
        combo->AddString(table.lines.GetAt(i));
      continue;
    }
    for (const ListNode* node = table.entries.GetHead(); node != nullptr; node = node->next) {
      auto* entry = static_cast<EncIdName*>(node->object);
      // The same "code name" form that ShowCoded and CompleteCode write, so that
      // RememberNewEntries finds a shown entry among the items.
      combo->AddString((std::string(entry->GetCode()) + " " + entry->GetName()).c_str());
    }
  }
}

void PersonnelOrderDialog::ShowRecord() {
  char counter[64];
  std::snprintf(counter, sizeof counter, "第%d筆/共%ld筆", index + 1,
                static_cast<long>(RecordCount()));
  SetDlgItemText(IDC_COUNTER, counter);
  ShowFields();
}

void PersonnelOrderDialog::UpdateButtons() {
  const std::int32_t count = RecordCount();
  // The last remaining record cannot be deleted, so index always has a record to point to.
  GetDlgItem(IDC_DELETE)->EnableWindow(count > 1);
  GetDlgItem(IDC_PREVIOUS)->EnableWindow(index > 0);
  GetDlgItem(IDC_NEXT)->EnableWindow(index < count - 1);
  UpdateMoreButtons();
}

std::string PersonnelOrderDialog::Text(int id, std::size_t bytes) const {
  return Big5Cut(GetDlgItemText(id).c_str(), bytes);
}

void PersonnelOrderDialog::ReadCoded(int id, std::size_t readBytes, std::size_t nameBytes,
                                     std::string& code, std::string& name) const {
  // The text is cut to readBytes first and split afterwards. A text without a blank goes wholly to
  // the code and leaves the name empty.
  const auto [first, second] = Tokens(Text(id, readBytes));
  code = Big5Cut(first.c_str(), kCodeBytes);
  name = Big5Cut(second.c_str(), nameBytes);
}

void PersonnelOrderDialog::ShowCoded(int id, const char* code, const char* name) {
  SetDlgItemText(id, *code != '\0' ? (std::string(code) + " " + name).c_str() : "");
}

bool PersonnelOrderDialog::Validate() {
  if (GetDlgItemText(IDC_NAME).empty()) {
    WarningBox("姓名欄不可空白");
    return false;
  }
  char id[32] = {};
  GetDlgItemText(IDC_ID, id, sizeof id);
  StrUpper(id);
  // Drops any earlier error, so that ShowError cannot report it as the outcome of this check.
  ClearError();
  if (!CheckIdNumber(id)) {
    ShowError();
    return false;
  }
  // What is stored is the checked form, never a lower-case letter as typed.
  SetDlgItemText(IDC_ID, id);
  return true;
}

// Called after Validate and before StoreFields by each command that keeps the record, so a text
// counts as new whichever way the person leaves it.
void PersonnelOrderDialog::RememberNewEntries() {
  for (const CodedBox& box : boxes) {
    const std::string text = Text(box.id, 255);
    if (text.empty()) continue;
    auto* combo = static_cast<ComboBox*>(GetDlgItem(box.id));
    // Matches by beginning: with "A01 Clerk" in the list, a typed "A01" is taken as known and not
    // added.
    if (combo->FindString(text.c_str()) >= 0) continue;
    AddKeepingText(*combo, text);
    if (box.twin != 0) {
      auto* twin = static_cast<ComboBox*>(GetDlgItem(box.twin));
      if (twin->FindString(text.c_str()) < 0) AddKeepingText(*twin, text);
    }
    StringList& added = tables[box.table]->added;
    // Two boxes can share a table and hold the same new text; the check keeps it from being
    // appended to the file twice.
    if (added.IndexOf(text.c_str()) < 0) static_cast<void>(added.Add(text.c_str()));
  }
}

void PersonnelOrderDialog::CompleteCode(int boxId) {
  const CodedBox* box = FindBox(boxId);
  if (box == nullptr || tables[box->table]->plainLines) return;
  std::string text = Text(boxId, static_cast<std::size_t>(box->readBytes));
  // With fromThreeBytes, "A1" (2 bytes) waits and "A10" is looked up. The completing flag stops a
  // second pass should the text set below raise the change notification again.
  if ((box->fromThreeBytes && text.size() < 3) || completing) return;
  completing = true;
  StrUpper(text.data());
  EncIdNameList& entries = tables[box->table]->entries;
  EncIdName* entry = FindEncIdNameByCode(entries, text.c_str());
  // A code wins over a name of the same spelling. When neither fits, the box keeps what was typed,
  // as only the copy was upper-cased.
  if (entry == nullptr) entry = FindEncIdNameByName(entries, text.c_str());
  if (entry != nullptr) {
    SetDlgItemText(boxId, (std::string(entry->GetCode()) + " " + entry->GetName()).c_str());
    if (platform::TWindow* next = GetDlgItem(box->next)) next->SetFocus();
  }
  completing = false;
}

const PersonnelOrderDialog::CodedBox* PersonnelOrderDialog::FindBox(int id) const {
  for (const CodedBox& box : boxes) {
    if (box.id == id) return &box;
  }
  return nullptr;
}

void PersonnelOrderDialog::FocusNextField() {
  platform::TWindow* focus = platform::TWindow::GetFocus();
  const int count = static_cast<int>(fieldOrder.size());
  int at = -1;
  for (int k = 0; k < count; ++k) {
    if (focus != nullptr &&
        (GetDlgItem(fieldOrder[k]) == focus || GetDlgItem(fieldOrder[k]) == focus->GetParent()))
      at = k;
  }
  for (int step = 1; step <= count; ++step) {
    // Wraps round: of 5 fields, at 4 and step 1 give (4 + 1 + 5) % 5 = 0. With the focus on none
    // of them, at is -1 and the first step also gives 0. Disabled fields are passed over.
    platform::TWindow* next = GetDlgItem(fieldOrder[(at + step + count) % count]);
    if (next != nullptr && next->IsWindowEnabled()) {
      next->SetFocus();
      return;
    }
  }
}

void PersonnelOrderDialog::CmNext() {
  if (!Validate()) return;
  RememberNewEntries();
  // Stored while index still names the shown record; moving first would write its texts into the
  // neighbour. On the last record the texts are stored and the dialog stays where it is.
  StoreFields();
  if (index + 1 >= RecordCount()) return;
  ++index;
  ShowRecord();
  UpdateButtons();
}

void PersonnelOrderDialog::CmPrevious() {
  if (!Validate()) return;
  RememberNewEntries();
  StoreFields();
  if (index <= 0) return;
  --index;
  ShowRecord();
  UpdateButtons();
}

void PersonnelOrderDialog::CmAdd() {
  if (!Validate()) return;
  RememberNewEntries();
  // Stored before copying, so that the new record takes over the texts now in the boxes and not
  // those stored earlier.
  StoreFields();
  if (!AppendCopyOfCurrent()) {
    ClearError();
    WarningBox("記憶體不足，請停止執行其他應用程式後，再執行本操作");
    return;
  }
  index = RecordCount() - 1;
  ShowRecord();
  UpdateButtons();
}

void PersonnelOrderDialog::CmDelete() {
  if (RecordCount() <= 1) return;
  // Nothing is checked or stored, since the shown record goes away.
  RemoveCurrent();
  // The following record moves into the gap and is shown. Deleting the last of 3 (index 2) leaves
  // 2, so index drops to 1.
  if (index >= RecordCount()) index = RecordCount() - 1;
  ShowRecord();
  UpdateButtons();
}

void PersonnelOrderDialog::CmOk() {
  if (!Validate()) return;
  RememberNewEntries();
  StoreFields();
  for (const auto& table : tables) {
    char path[PathSize] = "";
    // The files are written here alone, so a discarded dialog leaves them as they were. A file
    // without new entries is not touched, and the dialog closes whatever the append returns.
    if (table->added.GetCount() > 0 && EncCodeFilePath(codeDirectory.c_str(), table->file, path))
      static_cast<void>(AppendCodeFileLines(path, table->added));
  }
  TDialog::CmOk();
}

void PersonnelOrderDialog::CmCancel() { TDialog::CmCancel(); }

// The phrase editor and the dictionary chooser.
#include "input/ui/DictionFieldEditor.h"

#include <new>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/PickFromList.h"
#include "base/ui/StringInput.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "input/ui/ArrangeDictionField.h"
#include "platform/MessageBox.h"
#include "platform/ui/TListBox.h"

namespace {

// Edits the phrases of one dictionary through a list box that keeps the dictionary's own order.
// Commands act on the DictionField directly, and those that change texts or their order rebuild
// the whole list with Refill to keep the two in step. The chooser at the end stands apart: it
// offers a file's dictionary names sorted and hands back a name, not an index.
platform::TListBox* PhraseList(const platform::TDialog& dialog) {
  return dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(DictionFieldEditor::IDC_PHRASES));
}

}  // namespace

DictionFieldEditor::DictionFieldEditor(platform::TWindow* parent, DictionField& field)
    : TDialog(parent, IDD_DICTION_FIELD_EDITOR), field(field) {
  // The extra byte is for the ending zero after kMaxPhrase bytes of text.
  new EditBox(this, IDC_PHRASE, kMaxPhrase + 1);
  new platform::TListBox(this, IDC_PHRASES);
  Responses.AddCommand(IDC_ADD, [this] { Add(); });
  Responses.AddCommand(IDC_DELETE, [this] { Delete(); });
  Responses.AddCommand(IDC_EDIT, [this] { Edit(); });
  // A plain field would name the constructor's parameter, which the lambda does not capture, hence
  // this->field. The list shows texts without their counters, so no refill is needed.
  Responses.AddCommand(IDC_RESET_COUNTERS, [this] { this->field.ResetCounters(); });
  Responses.AddCommand(IDC_SORT_BY_COUNT, [this] { Sort(DictionField::SORT_BY_COUNT); });
  Responses.AddCommand(IDC_SORT_BY_LENGTH, [this] { Sort(DictionField::SORT_BY_LENGTH); });
  Responses.AddCommand(IDC_SORT_BY_TEXT, [this] { Sort(DictionField::SORT_BY_TEXT); });
  Responses.AddCommand(IDC_CUSTOM_SORT, [this] { CustomSort(); });
  Responses.AddCommand(IDC_CLOSE, [this] { CloseWindow(platform::IDCANCEL); });
  Responses.AddNotify(IDC_PHRASES, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { TakeCaretLine(); });
  Responses.AddNotify(IDC_PHRASES, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { Edit(); });
}

void DictionFieldEditor::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_NAME, field.GetName());
  Refill();
  CenterWindow(this);
}

// Neither the base CmOk nor CloseWindow is called, so the dialog stays open for the next phrase.
void DictionFieldEditor::CmOk() { Add(); }

void DictionFieldEditor::Refill() {
  platform::TListBox* list = PhraseList(*this);
  list->ClearList();
  for (std::int32_t i = 0; i < field.GetCount(); ++i) {
    const char* text = field.WordAt(i)->GetText();
    list->AddString(text != nullptr ? text : "");
  }
}

void DictionFieldEditor::TakeCaretLine() {
  const int caret = PhraseList(*this)->GetCaretIndex();
  if (caret >= 0) SetDlgItemText(IDC_PHRASE, PhraseList(*this)->GetString(caret).c_str());
}

// The edit holds whole characters only: a cut never leaves half a double-byte code.
void DictionFieldEditor::Add() {
  // Cut before the checks, so that the search for a duplicate uses the very text that would be
  // stored.
  const std::string text = Big5Cut(GetDlgItemText(IDC_PHRASE).c_str(), kMaxPhrase);
  if (text.empty()) {
    WarningBox("請先輸入要增加的詞組內容");
    return;
  }
  if (field.FindWord(text.c_str()) != nullptr) {
    WarningBox("該詞組已存在本詞庫中");
    return;
  }
  // The nothrow form covers the word object alone; a null GetText is taken as a failed copy of its
  // text. The word belongs to this method until InsertFirst returns true, so each failure ends in
  // the delete, which does nothing on null.
  auto* word = new (std::nothrow) DictionWord(text.c_str());
  if (word == nullptr || word->GetText() == nullptr || !field.InsertFirst(word)) {
    delete word;
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return;
  }
  Refill();
  SetDlgItemText(IDC_PHRASE, "");
  // The focus goes back to the emptied edit, so that phrases can be typed one after another.
  GetDlgItem(IDC_PHRASE)->SetFocus();
}

std::vector<int> DictionFieldEditor::SelectedOrWarn() {
  std::vector<int> selected = PhraseList(*this)->GetSelIndexes();
  if (selected.empty()) WarningBox("請先選擇要處理的詞組");
  return selected;
}

// The list holds the phrases in dictionary order, so a line's index is its phrase's: equal
// texts are told apart.
void DictionFieldEditor::Delete() {
  const std::vector<int> selected = SelectedOrWarn();
  if (selected.empty()) return;
  if (platform::ShowMessageBox("確定要刪除選定的詞組？", "注意",
                               platform::MB_OKCANCEL | platform::MB_ICONQUESTION |
                                   platform::MB_DEFBUTTON2) != platform::IDOK) {
    return;
  }
  // Works from the highest index down, because a removal shifts the phrases after it: with 1 and 3
  // selected, deleting 1 first would move phrase 3 to index 2.
  for (auto index = selected.rbegin(); index != selected.rend(); ++index) field.DeleteAt(*index);
  Refill();
}

void DictionFieldEditor::Edit() {
  const std::vector<int> selected = SelectedOrWarn();
  for (const int index : selected) {
    DictionWord* word = field.WordAt(index);
    if (word == nullptr) continue;
    // std::string::copy writes no ending zero. The zeroed buffer is one byte longer than the most
    // that is copied, so the text still ends properly.
    char text[kMaxPhrase + 1] = {};
    const std::string old = Big5Cut(word->GetText(), kMaxPhrase);
    old.copy(text, kMaxPhrase);
    // Cancel ends the edit at once; the list shows the old texts until the next refill.
    if (!InputString(this, "詞組內容：", text, sizeof text, nullptr, "修改詞組內容")) return;
    // A failed SetText is shown, and the loop then goes on with the next selected phrase.
    ClearError();
    static_cast<void>(word->SetText(text));
    ShowError();
  }
  if (!selected.empty()) Refill();
}

void DictionFieldEditor::Sort(int kind) {
  field.Sort(kind);
  Refill();
}

void DictionFieldEditor::CustomSort() {
  // False means that no text was written back, so the lines on show are still right.
  if (ArrangeDictionField(this, field)) Refill();
}

void RunDictionFieldEditor(platform::TWindow* parent, DictionField& field) {
  DictionFieldEditor dialog(parent, field);
  dialog.Execute();
}

bool SelectDictionField(platform::TWindow* parent, DictionFile& file, std::string& name) {
  StringList names;
  names.SetAddMode(StringList::ADD_SORTED);
  for (std::int32_t i = 0; i < file.GetCount(); ++i) {
    if (!names.Add(file.FieldAt(i)->GetName())) break;
  }
  char buffer[DictionField::kMaxName + 1] = {};
  // The buffer carries the preselected name in and the chosen one out. The caller's name is
  // written only after a pick, so Cancel leaves it as it was.
  Big5Cut(name.c_str(), DictionField::kMaxName).copy(buffer, DictionField::kMaxName);
  if (!PickFromList(parent, names, buffer, sizeof buffer, "選擇詞庫")) return false;
  name = buffer;
  return true;
}

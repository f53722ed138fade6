// The named list manager and its runner.
#include "dialogs/ui/StringListManager.h"

#include <algorithm>
#include <cstdio>

#include "base/Error.h"
#include "base/ListString.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "platform/MessageBox.h"
#include "platform/ui/TListBox.h"

namespace {

// Shows a named list and edits it in place: Add and Delete change the caller's list at once, and
// Refill then rebuilds the box from it, so closing the dialog takes nothing back. The constructor
// copies the texts of the fixed entries, and Delete checks the selection against those copies.
// WithName makes the captions and messages by putting the item name into a format with one "%s",
// cutting the result at 511 bytes. The `changed` flag is what the runner reports.
std::string WithName(const char* format, const std::string& name) {
  char text[512];
  std::snprintf(text, sizeof text, format, name.c_str());
  return text;
}

// Callers use the result without a null test, so the control with this id must remain a TListBox,
// as the constructor makes it.
platform::TListBox* Entries(const platform::TDialog& dialog) {
  return dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(StringListManager::IDC_ENTRIES));
}

}  // namespace

StringListManager::StringListManager(platform::TWindow* parent, StringList& list,
                                     const char* itemName, std::int32_t fixedCount)
    : TDialog(parent, IDD_STRING_LIST_MANAGER), list(list), itemName(itemName) {
  // The fixed entries are remembered by their texts: a list that sorts its adds may move them.
  for (std::int32_t i = 0; i < fixedCount && i < list.GetCount(); ++i) {
    // A fixedCount larger than the list fixes every entry present.
    fixed.emplace_back(list.GetAt(i));
  }
  new EditBox(this, IDC_NEW_ENTRY, kEntrySize);
  new platform::TListBox(this, IDC_ENTRIES);
  Responses.AddCommand(IDC_ADD, [this] { Add(); });
  Responses.AddCommand(IDC_DELETE, [this] { Delete(); });
  Responses.AddCommand(IDC_SELECT_ALL, [this] { SelectAll(true); });
  Responses.AddCommand(IDC_UNSELECT_ALL, [this] { SelectAll(false); });
  // Closes with IDCANCEL although edits are kept; the runner goes by IsChanged, not by this
  // result.
  Responses.AddCommand(IDC_CLOSE, [this] { CloseWindow(platform::IDCANCEL); });
  Responses.AddNotify(IDC_ENTRIES, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { TakeCaretLine(); });
  Responses.AddNotify(IDC_ENTRIES, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { Delete(); });
}

void StringListManager::SetupWindow() {
  TDialog::SetupWindow();
  SetCaption(WithName("%s管理", itemName).c_str());
  SetDlgItemText(IDC_ENTRIES_LABEL, WithName("現有%s", itemName).c_str());
  Refill();
  CenterWindow(this);
}

// Rebuilding the box drops its selection, so it is done after a change and not before the selected
// lines are read.
void StringListManager::Refill() {
  platform::TListBox* entries = Entries(*this);
  entries->ClearList();
  for (std::int32_t i = 0; i < list.GetCount(); ++i) entries->AddString(list.GetAt(i));
}

// Compares whole texts, so any entry with the same text as a fixed one counts as fixed too.
bool StringListManager::IsFixed(const std::string& text) const {
  return std::find(fixed.begin(), fixed.end(), text) != fixed.end();
}

void StringListManager::Warn(const char* format) const {
  WarningBox(WithName(format, itemName).c_str());
}

// Refuses an empty text and one already in the list, leaving the edit as typed so that it can be
// corrected.
void StringListManager::Add() {
  const std::string text = GetDlgItemText(IDC_NEW_ENTRY);
  if (text.empty()) return Warn("請先輸入要增加的%s");
  if (list.IndexOf(text.c_str()) >= 0) return Warn("欲新增的%s已存在");
  // Cleared first so that ShowError reports only what this add leaves behind.
  ClearError();
  if (list.Add(text.c_str())) changed = true;
  ShowError();
  Refill();
  GetDlgItem(IDC_NEW_ENTRY)->SetFocus();
  SetDlgItemText(IDC_NEW_ENTRY, "");
}

void StringListManager::Delete() {
  const std::vector<int> selected = Entries(*this)->GetSelIndexes();
  if (selected.empty()) return Warn("請先選擇要處理的%s");
  std::vector<std::string> texts;
  // The texts are copied before anything is deleted, because the box's indexes hold only while box
  // and list agree.
  for (const int index : selected) texts.push_back(Entries(*this)->GetString(index));
  // Any fixed entry among the selection refuses the whole deletion.
  if (std::any_of(texts.begin(), texts.end(), [this](const auto& t) { return IsFixed(t); })) {
    return Warn("內定的%s不可刪除");
  }
  const std::string question = WithName("確定要刪除選定的%s？", itemName);
  // The second button, Cancel, is the default, so pressing Enter at once deletes nothing.
  if (platform::ShowMessageBox(question, "注意",
                               platform::MB_OKCANCEL | platform::MB_ICONQUESTION |
                                   platform::MB_DEFBUTTON2) != platform::IDOK) {
    return;
  }
  for (const std::string& text : texts) {
    const std::int32_t at = list.IndexOf(text.c_str());
    if (at >= 0) list.DeleteAt(at);
  }
  changed = true;
  Refill();
}

void StringListManager::SelectAll(bool select) {
  platform::TListBox* entries = Entries(*this);
  for (int i = 0; i < entries->GetCount(); ++i) entries->SetSel(i, select);
}

// Several lines can be selected at once, so the caret tells which line was touched last. Its text
// goes into the edit even if the click unselected it.
void StringListManager::TakeCaretLine() {
  const int caret = Entries(*this)->GetCaretIndex();
  if (caret >= 0) SetDlgItemText(IDC_NEW_ENTRY, Entries(*this)->GetString(caret).c_str());
}

bool RunStringListManager(platform::TWindow* parent, StringList& list, const char* itemName,
                          std::int32_t fixedCount) {
  StringListManager dialog(parent, list, itemName, fixedCount);
  // The result is not needed, because the list has already been changed by the time the dialog
  // closes.
  dialog.Execute();
  return dialog.IsChanged();
}

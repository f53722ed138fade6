// The automatic field-naming options dialog and its runner.
#include "dialogs/ui/SetStylesManageData.h"

#include <algorithm>
#include <vector>

#include "base/Error.h"
#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/GroupBox.h"
#include "base/ui/Prompts.h"
#include "base/ui/StringInput.h"
#include "dialogs/AliasColumns.h"
#include "platform/ui/TListBox.h"
#include "text/NameAlias.h"
#include "text/NameAliasList.h"

namespace {

// Edits a list of caption aliases together with a few naming options. The dialog keeps its own
// copy of the options but works on the caller's alias list by reference. The list box is rebuilt
// from that list after each change, so a line's index is also the alias's index, and Change and
// Delete depend on this. The runner loads the list before the dialog opens; after OK it copies the
// options out, then sorts and saves the aliases.
platform::TListBox& Lines(const platform::TDialog& dialog) {
  return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(SetStylesManageData::IDC_ALIASES));
}

// The list hands out its items as Object, so the cast holds only while NameAlias objects alone are
// put into it.
NameAlias* AliasAt(NameAliasList& aliases, int index) {
  return static_cast<NameAlias*>(aliases.At(index));
}

// Asks for the alias starting from `text`; false when the clerk cancels.
bool AskAlias(platform::TWindow* parent, char (&text)[SetStylesManageData::kNameSize]) {
  // The array is taken by reference, so sizeof gives the full 80 bytes and not the size of a
  // pointer.
  return InputString(parent, "對照欄名：", text, sizeof text);
}

}  // namespace

// chosenButton starts at the button of the given direction: direction 2 gives 502 + 2 = 504. The
// group box gets its address, and TakeDirection expects it to hold the pressed button by the time
// that button's command runs.
SetStylesManageData::SetStylesManageData(platform::TWindow* parent, const Options& options,
                                         NameAliasList& aliases)
    : TDialog(parent, IDD_STYLES_MANAGE_DATA),
      options(options),
      aliases(aliases),
      chosenButton(IDC_FIRST_DIRECTION + options.direction) {
  new EditBox(this, IDC_DEFAULT_NAME, kNameSize);
  new platform::TListBox(this, IDC_ALIASES);
  new GroupBox(this, IDC_DIRECTION_GROUP, &chosenButton);
  for (int id = IDC_FIRST_DIRECTION; id <= IDC_LAST_DIRECTION; ++id) {
    Responses.AddCommand(id, [this] { TakeDirection(); });
  }
  Responses.AddCommand(IDC_ADD, [this] { Add(); });
  Responses.AddCommand(IDC_CHANGE, [this] { Change(); });
  Responses.AddCommand(IDC_DELETE, [this] { Delete(); });
  Responses.AddNotify(IDC_ALIASES, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { Change(); });
}

void SetStylesManageData::SetupWindow() {
  TDialog::SetupWindow();
  CheckDlgButton(IDC_RECOGNISE, options.recognise ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  CheckDlgButton(IDC_TWO_LEVEL_TITLES,
                 options.twoLevelTitles ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  CheckDlgButton(IDC_GENERATE, options.generate ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  // Only directions 0 to 3 have a button. With any other value no button is checked here, and the
  // value stays in the options until a button is pressed.
  if (options.direction >= 0 && options.direction <= IDC_LAST_DIRECTION - IDC_FIRST_DIRECTION) {
    CheckRadioButton(IDC_FIRST_DIRECTION, IDC_LAST_DIRECTION, chosenButton);
  }
  SetDlgItemText(IDC_DEFAULT_NAME, options.defaultName.c_str());
  Refill(-1);
  CenterWindow(this);
}

// Rebuilds every line in list order, which keeps line and alias indexes equal. A negative index
// leaves no line selected.
void SetStylesManageData::Refill(int selected) {
  platform::TListBox& lines = Lines(*this);
  lines.ClearList();
  for (std::int32_t i = 0; i < aliases.GetCount(); ++i) {
    const NameAlias* alias = AliasAt(aliases, i);
    lines.AddString(AliasLine(alias->GetName(), alias->GetAlias()).c_str());
  }
  if (selected >= 0) lines.SetSelIndex(selected);
}

void SetStylesManageData::TakeDirection() {
  if (chosenButton >= IDC_FIRST_DIRECTION && chosenButton <= IDC_LAST_DIRECTION) {
    options.direction = chosenButton - IDC_FIRST_DIRECTION;
  }
}

// Cancelling or leaving the caption empty adds nothing.
void SetStylesManageData::Add() {
  char caption[kNameSize] = "";
  if (!InputString(this, "原始欄名：", caption, sizeof caption) || caption[0] == '\0') return;
  for (std::int32_t i = 0; i < aliases.GetCount(); ++i) {
    if (StrCompare(AliasAt(aliases, i)->GetName(), caption) == 0) {
      // One alias a caption: an existing caption is changed instead.
      Lines(*this).SetSelIndex(i);
      // Change works on the selected line, which is why line i is selected first.
      Change();
      return;
    }
  }
  char alias[kNameSize] = "";
  if (!AskAlias(this, alias)) return;
  auto* added = new NameAlias(caption, alias);
  // The list owns the alias only once Append succeeds; until then it must be deleted here.
  if (!aliases.Append(added)) {
    delete added;
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return;
  }
  // Append puts the alias last, so its line is the count less one.
  Refill(aliases.GetCount() - 1);
}

void SetStylesManageData::Change() {
  const int index = Lines(*this).GetSelIndex();
  if (index < 0) {
    WarningBox("請先選擇欲修改之欄位名稱");
    return;
  }
  NameAlias* alias = AliasAt(aliases, index);
  char text[kNameSize];
  // The clerk edits a copy, so cancelling leaves the alias as it was.
  StrCopyBounded(alias->GetAlias(), text, sizeof text);
  if (!AskAlias(this, text)) return;
  alias->SetAlias(text);
  Refill(index);
}

void SetStylesManageData::Delete() {
  const int index = Lines(*this).GetSelIndex();
  if (index < 0) {
    WarningBox("請先選擇欲刪除之欄位名稱");
    return;
  }
  if (!AskOkCancel(this, "是否刪除指定的欄位對照名稱", false)) return;
  aliases.DeleteAt(index);
  Refill(-1);
}

// The check boxes and the default name are read only here, while the direction was already taken
// as its button was pressed. All of it must be in the options before the base class closes the
// dialog, because the runner reads them afterwards.
void SetStylesManageData::CmOk() {
  options.recognise = IsDlgButtonChecked(IDC_RECOGNISE) == platform::BF_CHECKED;
  options.twoLevelTitles = IsDlgButtonChecked(IDC_TWO_LEVEL_TITLES) == platform::BF_CHECKED;
  options.generate = IsDlgButtonChecked(IDC_GENERATE) == platform::BF_CHECKED;
  char text[kNameSize];
  GetDlgItemText(IDC_DEFAULT_NAME, text, sizeof text);
  options.defaultName = text;
  TDialog::CmOk();
}

// Empties the list into a vector, sorts the pointers and appends them again. Remove must only
// unlink an alias, since the same object goes back into the list.
void SortAliasesByCaption(NameAliasList& aliases) {
  std::vector<Object*> order;
  while (aliases.GetCount() > 0) {
    Object* first = aliases.First();
    aliases.Remove(first);
    order.push_back(first);
  }
  std::stable_sort(order.begin(), order.end(), [](Object* a, Object* b) {
    return StrCompare(static_cast<NameAlias*>(a)->GetName(),
                      static_cast<NameAlias*>(b)->GetName()) < 0;
  });
  for (Object* alias : order) {
    // An alias that cannot be appended has no owner any more, so it is freed here.
    if (!aliases.Append(alias)) delete alias;
  }
}

bool RunSetStylesManageData(platform::TWindow* parent, const char* systemDirectory,
                            char* defaultName, int* direction, char* recognise,
                            char* twoLevelTitles, char* generate, int userIndex) {
  NameAliasList aliases;
  // Clearing first makes ShowError report only what the load raised.
  ClearError();
  static_cast<void>(NameAliasList::LoadForDocType(systemDirectory, aliases, userIndex));
  if (ShowError()) return false;

  SetStylesManageData::Options options;
  options.defaultName = defaultName;
  options.direction = *direction;
  options.recognise = *recognise != 0;
  options.twoLevelTitles = *twoLevelTitles != 0;
  options.generate = *generate != 0;
  SetStylesManageData dialog(parent, options, aliases);
  if (dialog.Execute() != platform::IDOK) return false;

  const SetStylesManageData::Options& chosen = dialog.GetOptions();
  StrCopyBounded(chosen.defaultName.c_str(), defaultName, SetStylesManageData::kNameSize);
  *direction = chosen.direction;
  *recognise = chosen.recognise ? 1 : 0;
  *twoLevelTitles = chosen.twoLevelTitles ? 1 : 0;
  *generate = chosen.generate ? 1 : 0;
  // Sorting waits until the dialog is done, because moving aliases while it is open would break
  // the match between lines and indexes.
  SortAliasesByCaption(aliases);
  ClearError();
  static_cast<void>(NameAliasList::SaveForDocType(systemDirectory, aliases, userIndex));
  // A failed save is shown, yet the result stays true because the options have already been handed
  // back.
  ShowError();
  return true;
}

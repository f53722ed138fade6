// The principal and copy recipients dialog and its runner.
#include "dialogs/ui/MultiSourceOrigin.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/ui/ListBox.h"
#include "base/ui/StringInput.h"

namespace {

// Edits two recipient lists side by side and gives them back only on OK. The runner copies the
// caller's lists, the dialog changes the copies through left and right, and a swap puts them in
// place at the end. An entry is a fixed-width prefix followed by the name. An index taken from a
// box is used directly on its list, so an edit changes the list first and calls ShowLists
// afterwards.
constexpr const char* kLabel = "受文單位：";
constexpr const char* kAddedPrefix = "   -1 ";  // "%5d " of -1: added by hand

}  // namespace

MultiSourceOrigin::MultiSourceOrigin(platform::TWindow* parent, StringList& principal,
                                     StringList& copies)
    : RecipientListsDialog(parent, IDD_MULTI_SOURCE_ORIGIN, principal, copies,
                           "請先選擇要處理的分文名單") {
  Responses.AddCommand(IDC_ADD, [this] { Add(); });
  Responses.AddCommand(IDC_DELETE, [this] { Delete(); });
  Responses.AddCommand(IDC_RENAME, [this] { RenameSelected(); });
  Responses.AddNotify(IDC_PRINCIPAL, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { RenameAtCaret(*leftBox, left); });
  Responses.AddNotify(IDC_COPIES, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { RenameAtCaret(*rightBox, right); });
}

void MultiSourceOrigin::Add() {
  char name[kNameLength + 1] = "";
  if (!InputString(this, kLabel, name, sizeof name) || name[0] == '\0') return;
  // A new name goes to the end of the principal list; it can be moved to the copies later.
  if (!left.Add((std::string(kAddedPrefix) + name).c_str())) static_cast<void>(ShowError());
  ShowLists();
}

void MultiSourceOrigin::Delete() {
  if (!AnySelected()) return;
  const std::pair<ListBox*, StringList*> lists[] = {{leftBox, &left}, {rightBox, &right}};
  for (const auto& [box, list] : lists) {
    const std::vector<int> selected = box->GetSelIndexes();
    // Deleting runs from the highest index down, as GetSelIndexes gives them in ascending order.
    // With 1 and 3 selected, deleting 1 first would move entry 3 to index 2.
    for (auto at = selected.rbegin(); at != selected.rend(); ++at) list->DeleteAt(*at);
  }
  ShowLists();
}

void MultiSourceOrigin::RenameSelected() {
  if (!AnySelected()) return;
  const std::pair<ListBox*, StringList*> lists[] = {{leftBox, &left}, {rightBox, &right}};
  // Renaming changes neither the number nor the order of entries, so the indexes hold until the
  // single redraw at the end.
  for (const auto& [box, list] : lists)
    for (const int index : box->GetSelIndexes()) Rename(*list, index);
  ShowLists();
}

void MultiSourceOrigin::RenameAtCaret(ListBox& box, StringList& list) {
  const int index = box.GetCaretIndex();
  // There is no caret entry to rename when the index is negative.
  if (index < 0) return;
  Rename(list, index);
  ShowLists();
}

void MultiSourceOrigin::Rename(StringList& list, int index) {
  const char* entry = list.GetAt(index);
  if (entry == nullptr) return;
  // The prefix is kept apart and put back in front of the new name; the minimum covers an entry
  // shorter than the prefix.
  const std::string prefix(entry, std::min<std::size_t>(std::strlen(entry), kPrefixSize));
  char name[kNameLength + 1];
  std::snprintf(name, sizeof name, "%s", Big5Cut(NameOf(entry), kNameLength).c_str());
  if (!InputString(this, kLabel, name, sizeof name) || name[0] == '\0') return;
  if (!list.SetAt(index, (prefix + name).c_str())) static_cast<void>(ShowError());
}

bool RunMultiSourceOrigin(platform::TWindow* parent, StringList& principal, StringList& copies) {
  StringList principalCopy;
  StringList copiesCopy;
  // Both copies must succeed before the dialog opens, so a failure of either leaves the caller's
  // lists untouched.
  if (!CopyRecipients(principal, principalCopy) || !CopyRecipients(copies, copiesCopy))
    return false;
  MultiSourceOrigin dialog(parent, principalCopy, copiesCopy);
  if (dialog.Execute() != platform::IDOK) return false;
  // The edited copies replace the caller's lists whole; nothing is copied on the way back.
  principal.SwapContents(principalCopy);
  copies.SwapContents(copiesCopy);
  return true;
}

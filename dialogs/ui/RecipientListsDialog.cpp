// The recipient-list dialogs' common handling.
#include "dialogs/ui/RecipientListsDialog.h"

#include <cstring>
#include <vector>

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ListBox.h"

// Shows two recipient lists side by side and moves selected entries between them. The list objects
// hold the data and the boxes only mirror it, row for row, so a box index is also a list index;
// after each move both boxes are rebuilt from the lists. The lists and the warning text are kept
// by reference and pointer, so they must outlive the dialog.
RecipientListsDialog::RecipientListsDialog(platform::TWindow* parent, int resourceId,
                                           StringList& left, StringList& right,
                                           const char* noSelection)
    : TDialog(parent, resourceId),
      leftBox(new ListBox(this, IDC_LEFT)),
      rightBox(new ListBox(this, IDC_RIGHT)),
      left(left),
      right(right),
      noSelection(noSelection) {
  Responses.AddCommand(IDC_TO_LEFT, [this] {
    if (AnySelected()) Move(*rightBox, this->right, this->left);
  });
  Responses.AddCommand(IDC_TO_RIGHT, [this] {
    if (AnySelected()) Move(*leftBox, this->left, this->right);
  });
}

void RecipientListsDialog::SetupWindow() {
  TDialog::SetupWindow();
  ShowLists();
  CenterWindow(this);
}

// An entry of six bytes or fewer has no name and gives an empty text; "   12 ABC" gives "ABC". The
// result points into the entry itself.
const char* RecipientListsDialog::NameOf(const char* entry) {
  return std::strlen(entry) > kPrefixSize ? entry + kPrefixSize : "";
}

void RecipientListsDialog::ShowLists() {
  const std::pair<ListBox*, StringList*> lists[] = {{leftBox, &left}, {rightBox, &right}};
  for (const auto& [box, list] : lists) {
    box->ClearList();
    for (std::int32_t i = 0; const char* entry = list->GetAt(i); ++i) box->AddString(NameOf(entry));
  }
}

bool RecipientListsDialog::AnySelected() const {
  if (leftBox->GetSelCount() > 0 || rightBox->GetSelCount() > 0) return true;
  WarningBox(noSelection);
  return false;
}

void RecipientListsDialog::Move(ListBox& fromBox, StringList& from, StringList& to) {
  std::vector<int> selected = fromBox.GetSelIndexes();
  // Going from the last index up keeps the remaining ones valid: with rows 1 and 3 selected,
  // removing 1 first would shift the entry at 3 to 2. The moved entries therefore arrive in
  // reverse order.
  for (auto at = selected.rbegin(); at != selected.rend(); ++at) {
    // The entry object itself changes list; one that cannot be appended stays where it is.
    Object* entry = from.At(*at);
    if (entry == nullptr) continue;
    if (!to.Append(entry)) {
      static_cast<void>(ShowError());
      break;
    }
    from.Remove(entry);
  }
  ShowLists();
}

bool CopyRecipients(StringList& from, StringList& to) {
  to.AddAll(from);
  // The counts can only be compared this way because the target starts empty.
  if (to.GetCount() == from.GetCount()) return true;
  ClearError();
  WarningBox(ErrorMessage(ERR_NO_MEMORY));
  return false;
}

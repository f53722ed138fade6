// The attachment recipients dialog and its runner.
#include "dialogs/ui/MultiSourceAddDoc.h"

#include "base/Error.h"

namespace {

/// The names of the entries, in order; false when not all could be added.
bool NamesOf(StringList& entries, StringList& names) {
  // GetAt returning null marks the end of the list.
  for (std::int32_t i = 0; const char* entry = entries.GetAt(i); ++i) {
    if (!names.Add(RecipientListsDialog::NameOf(entry))) return false;
  }
  return true;
}

}  // namespace

MultiSourceAddDoc::MultiSourceAddDoc(platform::TWindow* parent, StringList& with,
                                     StringList& without)
    : RecipientListsDialog(parent, IDD_MULTI_SOURCE_ADD_DOC, with, without,
                           "請先選擇要處理的名單") {}

bool RunMultiSourceAddDoc(platform::TWindow* parent, StringList& with, StringList& without) {
  // The dialog works on copies, so Cancel leaves the caller's lists alone. A failed copy returns
  // false as Cancel does.
  StringList withCopy;
  StringList withoutCopy;
  if (!CopyRecipients(with, withCopy) || !CopyRecipients(without, withoutCopy)) return false;
  MultiSourceAddDoc dialog(parent, withCopy, withoutCopy);
  if (dialog.Execute() != platform::IDOK) return false;
  // The dialog's entries are reduced to their names. Both name lists are completed before either
  // is handed over, so running out of memory on the second cannot leave the caller with one new
  // list and one old.
  StringList withNames;
  StringList withoutNames;
  if (!NamesOf(withCopy, withNames) || !NamesOf(withoutCopy, withoutNames)) {
    ClearError();
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return false;
  }
  with.SwapContents(withNames);
  without.SwapContents(withoutNames);
  return true;
}

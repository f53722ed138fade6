// The principal and copy recipients of a document: moved between the two lists, added by
// name, deleted and renamed.
#pragma once

#include "dialogs/ui/RecipientListsDialog.h"

class MultiSourceOrigin : public RecipientListsDialog {
 public:
  enum {
    IDD_MULTI_SOURCE_ORIGIN = 260,
    IDC_PRINCIPAL = IDC_LEFT,
    IDC_COPIES = IDC_RIGHT,
    IDC_TO_PRINCIPAL = IDC_TO_LEFT,
    IDC_TO_COPIES = IDC_TO_RIGHT,
    IDC_DELETE = 504,
    IDC_RENAME = 505,
    IDC_ADD = 506,
  };
  /// The longest name in bytes.
  static constexpr int kNameLength = 505;

  MultiSourceOrigin(platform::TWindow* parent, StringList& principal, StringList& copies);

 private:
  void Add();
  void Delete();
  void RenameSelected();
  void RenameAtCaret(ListBox& box, StringList& list);
  /// Asks for a new name of the entry; an empty answer is refused as an empty add is.
  void Rename(StringList& list, int index);
};

/// True on OK, and then both lists hold the edited entries; on Cancel, or when the lists
/// cannot be copied, they stay as they were.
[[nodiscard]] bool RunMultiSourceOrigin(platform::TWindow* parent, StringList& principal,
                                        StringList& copies);

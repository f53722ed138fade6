// The recipients whose copy of a document includes its attachments and those whose copy
// does not.
#pragma once

#include "dialogs/ui/RecipientListsDialog.h"

class MultiSourceAddDoc : public RecipientListsDialog {
 public:
  enum {
    IDD_MULTI_SOURCE_ADD_DOC = 273,
    IDC_WITH = IDC_LEFT,
    IDC_WITHOUT = IDC_RIGHT,
    IDC_TO_WITH = IDC_TO_LEFT,
    IDC_TO_WITHOUT = IDC_TO_RIGHT,
  };

  MultiSourceAddDoc(platform::TWindow* parent, StringList& with, StringList& without);
};

/// True on OK, and then both lists hold the names of their entries (without the source
/// numbers); on Cancel, or when the lists cannot be built whole, they stay as they were.
[[nodiscard]] bool RunMultiSourceAddDoc(platform::TWindow* parent, StringList& with,
                                        StringList& without);

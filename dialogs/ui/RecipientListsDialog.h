// Two lists of recipient entries ("%5d " and the unit's name) shown by name side by side,
// with the selected lines moved from one to the other; the dialogs work on their own copies.
#pragma once

#include "base/StringList.h"
#include "platform/ui/TDialog.h"

class ListBox;

class RecipientListsDialog : public platform::TDialog {
 public:
  enum {
    IDC_LEFT = 501,
    IDC_RIGHT = 502,
    IDC_TO_LEFT = 503,
    IDC_TO_RIGHT = 507,
  };
  /// The bytes of the source number before a name, and the room of an entry.
  static constexpr int kPrefixSize = 6;
  static constexpr int kEntrySize = 512;

  /// `noSelection`: the warning when a button needs a selected line and there is none.
  RecipientListsDialog(platform::TWindow* parent, int resourceId, StringList& left,
                       StringList& right, const char* noSelection);

  void SetupWindow() override;

  /// The name part of an entry.
  static const char* NameOf(const char* entry);

 protected:
  void ShowLists();
  /// False, with the warning shown, when no line of either list is selected.
  bool AnySelected() const;
  /// Moves the selected lines of one list to the end of the other, from the last up.
  void Move(ListBox& fromBox, StringList& from, StringList& to);

  ListBox* leftBox;
  ListBox* rightBox;
  StringList& left;
  StringList& right;

 private:
  const char* noSelection;
};

/// Copies every entry of `from` into the empty `to`; false, with "記憶體不夠" shown, when not
/// all could be copied.
[[nodiscard]] bool CopyRecipients(StringList& from, StringList& to);

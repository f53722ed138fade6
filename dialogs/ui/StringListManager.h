// Adding entries to and deleting entries from a named list of short texts (dialog 251): a
// document's keywords or readers, the document natures. Every text of the dialog is made from
// the list's item name; the entries that were first in the list when the dialog opened are
// fixed and cannot be deleted, wherever the list's order puts them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/TDialog.h"

class StringList;

class StringListManager : public platform::TDialog {
 public:
  enum {
    IDD_STRING_LIST_MANAGER = 251,
    IDC_ENTRIES = 500,
    IDC_NEW_ENTRY = 501,
    IDC_UNSELECT_ALL = 502,
    IDC_SELECT_ALL = 503,
    IDC_DELETE = 504,
    IDC_ADD = 505,
    IDC_ENTRIES_LABEL = 506,
    IDC_CLOSE = 507,
  };
  /// Bytes of the entry typed, its zero included.
  static constexpr int kEntrySize = 256;

  StringListManager(platform::TWindow* parent, StringList& list, const char* itemName,
                    std::int32_t fixedCount);

  /// Whether an entry was added or deleted.
  bool IsChanged() const { return changed; }

  void SetupWindow() override;

 private:
  void Add();
  void Delete();
  void SelectAll(bool select);
  void TakeCaretLine();
  void Refill();
  bool IsFixed(const std::string& text) const;
  /// The message with the item name in place of its "%s", in the warning box.
  void Warn(const char* format) const;

  StringList& list;
  std::string itemName;
  std::vector<std::string> fixed;
  bool changed = false;
};

/// True when at least one entry was added or deleted; the list is changed in place.
bool RunStringListManager(platform::TWindow* parent, StringList& list, const char* itemName,
                          std::int32_t fixedCount);

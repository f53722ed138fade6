// The inserted pages of a document: single pages printed on another paper than their
// document type's, each listed as "第<page>頁 <paper>" in text order.
#pragma once

#include <string>

#include "base/StringList.h"
#include "platform/ui/TDialog.h"

class ComboBox;
class ListBox;

class QELInsertPaperSelector : public platform::TDialog {
 public:
  enum {
    IDD_INSERT_PAPER = 219,
    IDC_ENTRIES = 500,
    IDC_PAPER = 501,
    IDC_PAGE = 502,
    IDC_ADD = 503,
    IDC_DELETE = 504,
    IDC_PAGE_STEP = 505
  };

  /// Works on a copy of `entries`; OK hands the copy back and sets `accepted`.
  QELInsertPaperSelector(platform::TWindow* parent, const char* paperDirectories,
                         StringList& entries, bool& accepted);

  void SetupWindow() override;
  void CmOk() override;

 private:
  void StepPage(int delta);
  void ShowCaretEntry();
  void AddOrReplace();
  void DeleteEntries();
  /// The page in the edit; false, with the warning shown, when it cannot take an entry.
  bool ReadPage(int& page);
  void Refill();

  std::string paperDirectories_;
  StringList& callerEntries_;
  StringList entries_;
  /// The listed papers whose file names have no Big5 form (shown with '?' for what Big5
  /// lacks): add refuses them.
  StringList unconvertible_;
  bool& accepted_;
  ComboBox* paper_;
  ListBox* list_;
};

/// The entry text of a page and its paper.
std::string InsertPaperEntry(int page, const std::string& paper);

/// Runs the dialog over `entries`; true, with the list replaced, on OK.
[[nodiscard]] bool RunQELInsertPaperSelector(platform::TWindow* parent,
                                             const char* paperDirectories, StringList& entries);

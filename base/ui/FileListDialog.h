// What the undelete and restore dialogs share: a multiple-selection list of titles, the
// buttons that select every entry or none, the closing button (also Enter), and the check
// that something is selected before an operation.
#pragma once

#include <string>

#include "base/StringList.h"
#include "platform/ui/TDialog.h"

class ListBox;

class FileListDialog : public platform::TDialog {
 public:
  enum {
    IDC_FILES = 500,
    IDC_NOTE = 501,
    IDC_DELETE = 502,
    IDC_APPLY = 503,
    IDC_CLOSE = 504,
    IDC_UNSELECT_ALL = 505,
    IDC_SELECT_ALL = 506
  };

  /// `kindName` ("文卷", "樣版", ...) goes into the messages.
  FileListDialog(platform::TWindow* parent, int resourceId, const char* kindName);

  /// Enter closes the dialog as 結束 does.
  void CmOk() override;

 protected:
  /// The selected texts in list order; false, with "請先選擇要處理的%s檔" shown, when none,
  /// and with the refusal shown when one is Unconvertible.
  bool CollectSelection(StringList& selected);
  /// The texts of the list that stand for files whose names have no Big5 form, which the
  /// fill gives (ListDocumentTitles).
  StringList& Unconvertible() { return unconvertible_; }
  /// A directory list with each directory made absolute.
  static std::string AbsoluteList(const char* list);
  ListBox& List() { return *list_; }
  const std::string& KindName() const { return kindName_; }

 private:
  std::string kindName_;
  StringList unconvertible_;
  ListBox* list_;
};

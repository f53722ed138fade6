// The list, selection and closing buttons of the undelete and restore dialogs.
#include "base/ui/FileListDialog.h"

#include <cstdio>

#include "base/Error.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/UnconvertibleArgument.h"
#include "base/ui/ListBox.h"
#include "base/ui/ListSelectionFileOps.h"

FileListDialog::FileListDialog(platform::TWindow* parent, int resourceId, const char* kindName)
    : TDialog(parent, resourceId), kindName_(kindName != nullptr ? kindName : "") {
  list_ = new ListBox(this, IDC_FILES);
  Responses.AddCommand(IDC_SELECT_ALL, [this] { list_->SelectAll(); });
  Responses.AddCommand(IDC_UNSELECT_ALL, [this] { list_->UnselectAll(); });
  Responses.AddCommand(IDC_CLOSE, [this] { CloseWindow(platform::IDOK); });
}

void FileListDialog::CmOk() { CloseWindow(platform::IDOK); }

bool FileListDialog::CollectSelection(StringList& selected) {
  CollectSelectedItems(list_, selected);
  if (selected.GetCount() > 0) return !RefuseUnconvertiblePick(unconvertible_, selected);
  char text[256];
  std::snprintf(text, sizeof text, "請先選擇要處理的%s檔", kindName_.c_str());
  WarningBox(text);
  return false;
}

std::string FileListDialog::AbsoluteList(const char* list) {
  char out[PathSize];
  AbsoluteDirectoryList(list != nullptr ? list : "", out);
  return out;
}

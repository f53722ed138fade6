// The form's inserts (the page-content view's commands over the form's one page), another form
// chosen to be combined into this one, and another phrase dictionary file.
#include <string>

#include "base/Error.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "base/ui/FileDescriptionSelector.h"
#include "base/ui/PlatformFileDialogs.h"
#include "docfile/QRNFileData.h"
#include "editor/DocumentCaption.h"
#include "editor/ui/EditorHost.h"
#include "formeditor/ui/QrnEditView.h"
#include "input/InputAidSettings.h"

namespace {

constexpr char kFormFileType[] = "表格檔 (*.qrn)";
constexpr char kFormFileFilter[] = "表格檔(*.qrn)|*.qrn|";

}  // namespace

void QrnEditView::FindInsertBindings() {
  FindObjectInsertCommands();
  Responses.AddCommand(kCombineForms, [this] { CmCombineTables(); });
  Responses.AddCommand(kChooseDictionaryFile, [this] { CmChooseDictionaryFile(); });
}

std::string QrnEditView::ContentDirectory() const {
  return std::string(DocumentDirectory(filePath));
}

void QrnEditView::CmCombineTables() {
  if (viewMode != kModeNormal) return;
  std::string path;
  if (!ChooseCombinedForm(path)) return;
  // Only the header is read: enough to refuse a file that is no form, or one the user may
  // not read, before its content follows the mouse.
  ClearError();
  QRNFileData other;
  if (other.LoadHeader(path.c_str()))
    static_cast<void>(
        other.CheckAccess(this, request.userCode.c_str(), request.userName.c_str(), nullptr));
  if (ShowError()) return;
  StartCombining(path);
}

bool QrnEditView::ChooseCombinedForm(std::string& path) {
  char directory[PathSize] = {};
  std::string start = ContentDirectory();
  // An untitled form has no directory of its own: the forms' directory is shown instead.
  if (start.empty()) start = EditorHost::Current().GetTableDirectory();
  StrCopyBounded(start.c_str(), directory, PathSize);
  char name[PathSize] = {};
  char title[PathSize] = {};
  bool chosen = false;
  if (GetOpenSaveFlag()) {
    chosen = SelectFileToOpen(this, name, title, directory, kFormFileFilter, 0, nullptr);
  } else {
    StringList types;
    if (!types.Add(kFormFileType)) {
      WarningBox(ErrorMessage(ERR_NO_MEMORY));
      return false;
    }
    chosen = SelectDocumentFile(this, name, title, directory, types, 0, nullptr, false);
  }
  if (!chosen) return false;
  FilenameAppendix(name, "qrn");
  path = JoinedPath(directory, name);
  return true;
}

void QrnEditView::CmChooseDictionaryFile() {
  if (viewMode != kModeNormal) return;
  static_cast<void>(ChooseDictionaryFile(dictionFile, dictionChanged, request.dictionaryDirectory,
                                         request.dictionaryName));
}

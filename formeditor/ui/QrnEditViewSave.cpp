// Saving the form: Save under its name with the previous version and the backup copy, Save As
// as a form, a graphic file or a field-indicator file, and the page as HTML.
#include <cstdio>
#include <string>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "base/StringList.h"
#include "editor/HandBackFiles.h"
#include "editor/SaveGuards.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/SaveFileChoice.h"
#include "exchange/ExportHTML.h"
#include "formeditor/ui/QrnEditView.h"
#include "platform/MessageBox.h"
#include "shell/QrnFileDispatch.h"
#include "shell/RunContext.h"

namespace {

/// Save As's file types, in the order the dialogs list them.
enum SaveAsType { kFormFile = 0, kGraphicFile = 1, kFieldListFile = 2 };
// The row chosen in the dialog is used directly as a SaveAsType, so the enum, this list and the
// filter must keep one order: row 2 is the field list and gets "frm". A new type also needs the
// range check in SaveAs widened.
constexpr const char* kSaveAsTypes[] = {"表格檔 (*.qrn)", "Zavon圖形檔 (*.zv)",
                                        "欄位指示檔 (*.frm)"};
constexpr char kSaveAsFilter[] =
    "表格檔(*.qrn)|*.qrn|Zavon圖形檔(*.zv)|*.zv|欄位指示檔(*.frm)|*.frm";
constexpr char kHtmlType[] = "HTML (*.htm)";
constexpr char kHtmlFilter[] = "HTML (*.htm)|*.htm";
constexpr char kHtmlQuestion[] =
    "由於HTML的限制，轉存HTML格式時可能會遺漏原有版面的部分資訊，建議您按「否」退出，"
    "先儲存為Zavon表格檔格式。已存過Zavon表格檔格式，要繼續儲存？";
/// The previous version's extension.
constexpr char kPreviousVersion[] = "zv#";

}  // namespace

void QrnEditView::FindSaveCommands() {
  Responses.AddCommand(kFileSave, [this] { (void)Save(); });
  Responses.AddCommand(kFileSaveAs, [this] { (void)SaveAs(); });
  Responses.AddCommand(kSaveHtml, [this] { CmSaveHtml(); });
}

bool QrnEditView::SaveTo(const char* path) { return form.Save(path, settings.saveFontData); }

// --- Save ------------------------------------------------------------------------------

bool QrnEditView::Save() {
  if (viewMode != kModeNormal) return false;
  // Comes before the turn to SaveAs, so an untitled form gets its pending graph committed too.
  CommitPendingGraph();
  if (filePath.empty()) return SaveAs();
  EndNameEditing();
  DeleteEmptyCells();
  SetCursor(platform::WindowCursor::Wait);
  const bool saved = WriteForm();
  SetCursor(platform::WindowCursor::Arrow);
  if (!saved) {
    ShowError();
    return false;
  }
  // Cleared only after a whole write; a failed save leaves the form marked as changed.
  modified = false;
  changedSinceSave = false;
  (void)RemoveFile(TimedBackupFile().c_str(), true);
  // The form is saved by now, so a failure to remove the timed backup is dropped and not shown
  // later as a save error.
  ClearError();
  return true;
}

bool QrnEditView::WriteForm() {
  // Save shows whatever error is pending when this fails, so an older one must not be left over.
  ClearError();
  // A view opened on another file type is written back in that type, without the previous version,
  // the backup copy or the font data setting.
  if (request.fileType != FormViewRequest::kFormFileType)
    return ExportQrnFile(form, request.fileType, filePath.c_str(), request.sourcePath.c_str());
  // The old form is copied aside, never moved: until the new one is whole, the name holds
  // the old form.
  if (settings.saveBackup && FileExists(filePath.c_str()) &&
      !KeepPreviousVersion(filePath, kPreviousVersion))
    return false;
  // Unlike the previous version above, this copy does not decide whether the save goes on.
  if (settings.saveBackup2)
    WriteBackupCopy(request.backupDirectory.c_str(), filePath, form.GetName());
  return SaveTo(filePath.c_str());
}

void QrnEditView::EndNameEditing() {
  // With kind 0 the cells are not showing names or notes, and the caret stays where it is, so
  // saving does not interrupt ordinary typing.
  if (Caret().text != nullptr && cellTextKind != 0) CmEndTextEditing();
}

// --- Save As ---------------------------------------------------------------------------

bool QrnEditView::SaveAs() {
  if (viewMode != kModeNormal) return false;
  // No document-management system answers here (SetOdmaDocument keeps its flag off), so
  // Save As always names a file.
  const bool untitled = filePath.empty();
  if (untitled) (void)TimedBackupFile();  // the name its timed backup has, or will have
  char directory[PathSize] = {};
  StartDirectory(directory);
  char name[PathSize] = {};
  char title[DocumentTitleSize] = {};
  std::snprintf(title, sizeof title, "%s", form.GetName());
  StringList types;
  for (const char* type : kSaveAsTypes) {
    if (!types.Add(type)) {
      WarningBox(ErrorMessage(ERR_NO_MEMORY));
      return false;
    }
  }
  int type = kFormFile;
  std::string askedPath;
  if (!SelectSaveFile(this, name, title, directory, kSaveAsFilter, types, type, true, askedPath))
    return false;
  // A row outside the list falls back to the form type: 3 becomes 0. WriteAs depends on this, as
  // it treats any type that is neither form nor graphic as a field list.
  if (type < kFormFile || type > kFieldListFile) type = kFormFile;
  NameSaveAsFile(type, untitled, name, title);
  const std::string path = JoinedPath(directory, name);
  // The form's own file is what Save writes anyway.
  const bool ownType = type == kFormFile && request.fileType == FormViewRequest::kFormFileType;
  // filePath is handed over only when a form file is saved from a view opened on one. In the other
  // cases an empty string goes in, so the open file gets no exemption from the replace question.
  if (path.empty() || !MayReplace(path, askedPath, ownType ? filePath : std::string()))
    return false;
  SetCursor(platform::WindowCursor::Wait);
  const bool written = WriteAs(type, path, title);
  // Only a form file becomes the view's document. After a graphic or field list export, or for an
  // outside caller, the view keeps its file path and its modified state.
  if (written && type == kFormFile && !CurrentRun().OutsideCaller)
    AdoptSavedForm(path, title, untitled);
  SetCursor(platform::WindowCursor::Arrow);
  return written;
}

// The buffer must hold PathSize characters.
void QrnEditView::StartDirectory(char* directory) const {
  if (filePath.empty())
    std::snprintf(directory, PathSize, "%s", EditorHost::Current().GetTableDirectory().c_str());
  else
    DepartPathFilename(filePath.c_str(), directory, nullptr);
}

void QrnEditView::NameSaveAsFile(int type, bool untitled, char* name, char* title) {
  // A form keeps the title chosen in the dialog; the other types take the file name, extension
  // included, as their title. Keywords are asked only when an untitled form gets its first name,
  // before the file is written.
  if (type == kFormFile) {
    MakeValidFileName(name, "qrn");
    if (settings.requestKeyword && untitled) CmKeywords();
    return;
  }
  FilenameAppendix(name, type == kGraphicFile ? "zv" : "frm");
  std::snprintf(title, DocumentTitleSize, "%s", name);
}

bool QrnEditView::WriteAs(int type, const std::string& path, const char* title) {
  // Done before the form is touched, so a failure here leaves its name, cells and caret as they
  // were.
  if (type == kFormFile && settings.saveBackup && FileExists(path.c_str()) &&
      !KeepPreviousVersion(path, kPreviousVersion)) {
    ShowError();
    return false;
  }
  EndNameEditing();
  DeleteEmptyCells();
  // The new title has to be in the form before it is written, so the old name is kept to be put
  // back if the write fails.
  const std::string name = form.GetName();
  if (type == kFormFile) {
    form.SetName(title);
    if (settings.saveBackup2) WriteBackupCopy(request.backupDirectory.c_str(), path, title);
  }
  ClearError();
  const bool written = type == kFormFile ? SaveTo(path.c_str())
                       : type == kGraphicFile
                           ? RecordPage(path.c_str())
                           : form.WriteFrameList(path.c_str(), request.sourcePath.c_str());
  if (!written) {
    ShowError();
    form.SetName(name.c_str());
  }
  return written;
}

// Call only after a successful write: from here on Save goes to this path without asking. For an
// untitled form filePath is no longer empty, so the next Save no longer turns into Save As.
void QrnEditView::AdoptSavedForm(const std::string& path, const char* title, bool untitled) {
  modified = false;
  changedSinceSave = false;
  filePath = path;
  request.sourcePath = path;
  // The next Save writes a form file there, whatever the view was opened from.
  request.fileType = FormViewRequest::kFormFileType;
  SetFileName(title);
  // The backup made under the untitled name is no longer needed once the form has a file. An error
  // in removing it is cleared below.
  if (untitled && !untitledBackup.empty()) (void)RemoveFile(untitledBackup.c_str(), true);
  untitledBackup.clear();
  ClearError();
}

// --- HTML ------------------------------------------------------------------------------

void QrnEditView::CmSaveHtml() {
  if (viewMode != kModeNormal) return;
  // No and Cancel both leave; only Yes goes on.
  if (platform::ShowMessageBox(kHtmlQuestion, "注意",
                               platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION) !=
      platform::IDYES)
    return;
  StringList types;
  if (!types.Add(kHtmlType)) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return;
  }
  char directory[PathSize] = {};
  StartDirectory(directory);
  char name[PathSize] = {};
  char title[DocumentTitleSize] = {};
  // Needed by the dialog but not read afterwards, as there is a single type to choose.
  int row = 0;
  std::string askedPath;
  if (!SelectSaveFile(this, name, title, directory, kHtmlFilter, types, row, false, askedPath))
    return;
  FilenameAppendix(name, "htm");
  const std::string path = JoinedPath(directory, name);
  if (path.empty() || !MayReplace(path, askedPath)) return;
  EndNameEditing();
  SetCursor(platform::WindowCursor::Wait);
  DeleteEmptyCells();
  ClearError();
  // An empty title is replaced by the file name, which has its extension by now. The export leaves
  // modified and filePath alone, so a changed form still counts as unsaved.
  if (!ExportPageToHTML(path.c_str(), title[0] != '\0' ? title : name, &form)) ShowError();
  SetCursor(platform::WindowCursor::Arrow);
}

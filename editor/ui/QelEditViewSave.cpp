// Saving the document from the view: Save under the present name (beside a file it cannot
// write whole, never over it), Save As in any format the system writes, the XML Save As, and
// the copies a save keeps (the previous version, the backup copy, the outside caller's backup).
#include <cstdio>
#include <cstring>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/ui/FileDescriptionSelector.h"
#include "base/ui/PlatformFileDialogs.h"
#include "content/DocDataList.h"
#include "dialogs/ui/QELInfo2Selector.h"
#include "docfile/LinkTextStream.h"
#include "editor/CommandIds.h"
#include "editor/HandBackFiles.h"
#include "editor/SaveFormats.h"
#include "editor/SaveGuards.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/QelEditView.h"
#include "editor/ui/SaveFileChoice.h"
#include "exchange/ExportXML.h"
#include "input/InputAidSettings.h"
#include "platform/MessageBox.h"
#include "shell/DocFileType.h"
#include "shell/DocumentFileDispatch.h"

namespace {

constexpr char kMultiLineRefused[] = "文中含有多行編排內容，不可轉為電子交換";
constexpr std::size_t kInternalNameSize = 80;

bool IsDocumentOrTemplate(int type) { return type == DOC_FILE_QEL || type == DOC_FILE_TEMPLATE; }

bool IsTextType(int type) {
  return type == DOC_FILE_TEXT || type == DOC_FILE_PLAIN_TEXT || type == DOC_FILE_FIELD_TEXT;
}

bool HasExtension(const std::string& name) { return std::strchr(name.c_str(), '.') != nullptr; }

/// The internal name a file name gives: without its extension, when longer than one
/// character.
std::string InternalNameOf(const std::string& name) {
  if (name.size() <= 1) return name;
  char base[PathSize] = {};
  DepartFilenameAppendix(name.c_str(), base, nullptr);
  return base[0] != '\0' ? std::string(base) : name;
}

/// The text cut to `size` bytes on a character boundary and at its first line end.
std::string FirstLine(const char* text, std::size_t size) {
  std::string line;
  for (std::size_t i = 0; text[i] != '\0' && text[i] != '\r' && text[i] != '\n';) {
    const std::size_t step = static_cast<unsigned char>(text[i]) >= 0x81 && text[i + 1] ? 2 : 1;
    if (line.size() + step > size) break;
    line.append(text + i, step);
    i += step;
  }
  return line;
}

}  // namespace

void QelEditView::FindSaveCommands() {
  Responses.AddCommand(kFileSave, [this] { CmFileSave(); });
  Responses.AddCommand(kFileSaveAs, [this] { CmFileSaveAs(); });
  Responses.AddCommand(kFileSaveXml, [this] { CmFileSaveXml(); });
}

// --- Save ------------------------------------------------------------------------------

void QelEditView::CmFileSave() {
  CheckExchangeCharacters();
  (void)PerformSave();
}

bool QelEditView::PerformSave() {
  if (document.IsBackgroundEdit()) LeaveBackgroundEdit();
  if (openMode != kModeNormal) return false;
  CommitPendingGraph();
  if (documentPath.empty()) return SaveAs(SaveAsOffer::kSaveBackType);
  if (SavesBesideOpenedFile()) return SaveBesideOpenedFile();
  const std::string target = SaveTarget();
  // A document file of that name that this view did not write is not the view's: the clerk
  // chooses in Save As, which asks before it replaces one.
  if (TargetIsOthers(target)) return SaveAs(SaveAsOffer::kDocumentBeside);
  if (!WriteSave(target, ExportsBack())) return false;
  if (!IsSamePath(target.c_str(), documentPath.c_str())) besideWritten = target;
  return true;
}

bool QelEditView::TargetIsOthers(const std::string& target) const {
  // A caller's request names the file it wants written, and reads it back by that name.
  if (!parameterPath.empty() || IsSamePath(target.c_str(), documentPath.c_str())) return false;
  if (!besideWritten.empty() && IsSamePath(target.c_str(), besideWritten.c_str())) return false;
  return FileExists(target.c_str());
}

std::string QelEditView::OwnFileIn(int type) const {
  if (type == saveBackType && documentPathWritable) return documentPath;
  return type == DOC_FILE_QEL ? besideWritten : std::string();
}

bool QelEditView::MayWriteBeside(int type, const std::string& path) {
  if (type != DOC_FILE_XML || HasOutsideCaller()) return true;
  const std::string list = XmlRecipientListPath(document, path.c_str());
  if (list.empty()) return true;
  // The list of that name may be the clerk's own, or a package's transfer list.
  return MayReplace(list, std::string(), recipientListWritten);
}

void QelEditView::NoteWrittenBeside(int type, const std::string& path) {
  if (type == DOC_FILE_XML) recipientListWritten = XmlRecipientListPath(document, path.c_str());
}

bool QelEditView::SaveBesideOpenedFile() {
  const std::string target = SaveTarget();
  // A document file of that name is not this view's: the clerk chooses in Save As, which
  // asks before it replaces one.
  if (FileExists(target.c_str())) return SaveAs(SaveAsOffer::kSaveBackType);
  // The file is listed by the title its window gets, as after Save As.
  const std::string kept = document.GetName();
  const std::string name = InternalNameOf(titleText);
  document.SetName(name.c_str());
  if (!WriteSave(target, false)) {
    document.SetName(kept.c_str());
    return false;
  }
  AdoptSavedFile(DOC_FILE_QEL, target, name, false);
  return true;
}

bool QelEditView::WriteSave(const std::string& target, bool exportBack) {
  if (RefusesExchange()) return false;
  if (saveBackType == DOC_FILE_QEL && !CheckExchangeFields()) return false;
  if (saveBackType == DOC_FILE_XML && CheckLineStartBlanks()) return false;
  // A template is written by the template writer alone, over its own file.
  const bool templateOnly = exportBack && saveBackType == DOC_FILE_TEMPLATE;
  if (exportBack && !MayWriteBeside(saveBackType, documentPath)) return false;
  DropEmptyCells();
  ClearError();
  if (!document.CheckExportFields()) ShowError();  // said, but no reason to stop
  // Every check is behind us: only now is the old file copied aside, and it is replaced
  // only by a complete new one, so a refused or failed save leaves it where it was.
  if (!templateOnly) {
    if (settings.saveBackup != 0 && FileExists(target.c_str()) &&
        !KeepPreviousVersion(target, "qe#")) {
      ShowError();
      return false;
    }
    if (settings.saveBackup2 != 0)
      WriteBackupCopy(request.backupDirectories.c_str(), target, document.GetName());
  }
  bool saved = templateOnly || SaveTo(target.c_str());
  if (saved && exportBack) {
    saved = ExportDocumentFile(document, saveBackType, documentPath.c_str(),
                               request.exchangeConversion, documentPath.c_str());
    if (saved) NoteWrittenBeside(saveBackType, documentPath);
  }
  if (!saved) {
    ShowError();
    return false;
  }
  modified = false;
  changesInBackup = false;
  WriteXmlBackup();
  RemoveTimedBackups(target);
  return true;
}

bool QelEditView::DocumentPathReadOnly() const {
  if (documentPath.empty()) return false;
  const char* path = documentPath.c_str();
  // What the view imports after opening is read, never written.
  if (!request.extraTextFile.empty() && IsSamePath(path, request.extraTextFile.c_str()))
    return true;
  if (!IsSamePath(path, request.sourcePath.c_str())) return false;
  return openFileType != saveBackType || !WritesBackWhole(saveBackType, request.sourcePath.c_str());
}

std::string QelEditView::SaveTarget() const {
  return IsDocumentOrTemplate(saveBackType) && documentPathWritable
             ? documentPath
             : PathWithExtension(documentPath, "qel");
}

bool QelEditView::ExportsBack() const {
  return saveBackType != DOC_FILE_QEL && documentPathWritable;
}

bool QelEditView::SavesBesideOpenedFile() const {
  return parameterPath.empty() && !IsDocumentOrTemplate(openFileType) && !ExportsBack();
}

bool QelEditView::RefusesExchange() {
  if (!electronicExchange || !document.HasMultiLineLayout()) return false;
  platform::ShowMessageBox(kMultiLineRefused, "注意", platform::MB_OK | platform::MB_ICONWARNING);
  return true;
}

void QelEditView::DropEmptyCells() {
  TableFrame* editedCell = Caret().InCellText() ? Caret().cell : nullptr;
  document.GetGraphicLayer().RemoveEmptyCells(editedCell);
}

void QelEditView::RemoveTimedBackups(const std::string& target) {
  (void)RemoveFile(PathWithExtension(target, "qe@").c_str(), true);
  if (!newDocumentBackup.empty()) (void)RemoveFile(newDocumentBackup.c_str(), true);
  newDocumentBackup.clear();
  ClearError();
}

bool QelEditView::SaveTo(const char* path) {
  const bool saved = document.Save(path, settings.savePaperData, embedFonts, false, true);
  if (settings.tempSaveImage) document.ReleasePageImages(currentPage, true);
  return saved;
}

void QelEditView::WriteXmlBackup() {
  if (!HasOutsideCaller()) return;
  char path[PathSize] = {};
  // The program's temporary directory, also before the start has named one: never the
  // current directory.
  if (!JoinPath(TempDirectoryInUse().c_str(), "zvxdoc.bak", path)) return;
  // Only a second copy for the caller: its failure leaves the save a success.
  if (!ExportDocumentFile(document, saveBackType, path, request.exchangeConversion, path))
    ClearError();
}

bool QelEditView::AskDocumentKind() {
  // A kind or nature the catalogue lacks shows as the document holds it and is kept.
  const QELFileData::CatalogueValue oldType = document.GetDocTypeValue();
  const QELFileData::CatalogueValue oldNature = document.GetNatureValue();
  std::int32_t type = oldType.index;
  std::int32_t nature = oldNature.index;
  if (!RunQELInfo2Selector(this, &type, &nature, "", oldType.text.c_str(), oldNature.text.c_str()))
    return false;
  if (type == oldType.index && nature == oldNature.index) return true;
  if ((type != oldType.index && !document.SetDocType(type)) ||
      (nature != oldNature.index && !document.SetNature(nature))) {
    PostError(ERR_NO_MEMORY);
    ShowError();
    return false;
  }
  modified = true;
  return true;
}

// --- Save As ---------------------------------------------------------------------------

void QelEditView::CmFileSaveAs() {
  CheckExchangeCharacters();
  (void)SaveAs(SaveAsOffer::kSaveBackType);
}

void QelEditView::CmFileSaveXml() { (void)SaveAs(SaveAsOffer::kXml); }

bool QelEditView::SaveAs(SaveAsOffer offer) {
  const bool xml = offer == SaveAsOffer::kXml;
  // The document file Save writes beside a file it leaves alone, or beside the exchange
  // file it writes back when a file of that name is not the view's.
  const bool beside = offer == SaveAsOffer::kDocumentBeside || (!xml && SavesBesideOpenedFile());
  EndTextEditing();
  InvalidatePage(0, 0, kWholeView, kWholeView);
  if (!xml && saveBackType == DOC_FILE_QEL && !CheckExchangeFields()) return false;
  // No document-management system is registered here, so Save As always names a file.
  std::string directory, fileName, internalName;
  ProposeSaveName(xml, beside, directory, fileName, internalName);
  // A file that Save leaves alone is not offered to be written over either.
  int type = xml ? DOC_FILE_XML : beside ? DOC_FILE_QEL : saveBackType;
  std::string askedPath;
  if (!ChooseSaveFile(directory, fileName, internalName, type, true, askedPath)) return false;
  if (type == DOC_FILE_QEL) {
    // A new document asks for its keywords before its first save, when the settings say so.
    if (newDocument && settings.requestKeyword) SendMessage(platform::WM_COMMAND, cmd::kKeywords);
    ClearError();
    if (!document.CheckExportFields()) ShowError();
  }
  if (IsDocumentOrTemplate(type)) {
    document.ResetRevisions();
    document.StampModifier(request.userUnit.c_str(), request.userName.c_str(),
                           request.userCode.c_str());
  }
  if (RefusesExchange()) return false;
  if (type == DOC_FILE_XML && CheckLineStartBlanks()) return false;
  const bool written =
      WriteAs(directory.c_str(), fileName.c_str(), internalName.c_str(), type, askedPath);
  if (written) AdoptSavedFile(type, JoinedPath(directory, fileName), internalName, xml);
  document.RebindPapers();
  document.Layout();
  GotoPage(currentPage, true);
  return written;
}

void QelEditView::ProposeSaveName(bool xml, bool beside, std::string& directory,
                                  std::string& fileName, std::string& internalName) {
  char dir[PathSize] = {};
  char name[PathSize] = {};
  if (!documentPath.empty()) {
    DepartPathFilename(documentPath.c_str(), dir, name);
  } else {
    FirstDirectory(request.documentDirectories.c_str(), dir);
    (void)TimedBackupFile();  // the new document's backup name is taken now, if not yet
  }
  directory = dir;
  fileName = name;
  internalName = document.GetName();
  if (newDocument && documentPath.empty() && settings.useDefaultFilename) {
    const std::string line = DefaultInternalName();
    if (!line.empty()) internalName = line;
  }
  if (openFileType != DOC_FILE_QEL && openFileType != DOC_FILE_TEMPLATE) internalName = fileName;
  if (internalName.empty()) internalName = fileName;
  if (!newDocument && !titleText.empty()) {
    internalName = titleText;
    if (!GetOpenSaveFlag() && !xml) fileName = titleText;
  }
  if (beside) fileName = PathFileName(SaveTarget());
  if (xml) {
    char base[PathSize] = {};
    DepartFilenameAppendix(name, base, nullptr);
    fileName = documentPath.empty() ? internalName : std::string(base);
  }
}

std::string QelEditView::DefaultInternalName() {
  std::int32_t from = 0;
  std::int32_t to = 0;
  LinkTextStream* field = document.FindSubjectField(from, to);
  if (field == nullptr) field = document.FindDescriptionField(from, to);
  if (field == nullptr || to < from) return {};
  char text[4 * kInternalNameSize] = {};
  (void)field->GetText(text, sizeof text, false, from, to, false);
  return FirstLine(text, kInternalNameSize);
}

bool QelEditView::ChooseSaveFile(std::string& directory, std::string& fileName,
                                 std::string& internalName, int& type, bool internalAllowed,
                                 std::string& askedPath) {
  if (openMode != kModeNormal) return false;
  internalName = InternalNameOf(internalName);
  int row = SaveFormatRow(type);
  char name[PathSize] = {};
  char title[DocumentTitleSize] = {};
  char dir[PathSize] = {};
  std::snprintf(title, sizeof title, "%s", internalName.c_str());
  // Either dialog opens where the caller proposes: beside the window's file, else in the
  // first document folder.
  std::snprintf(dir, sizeof dir, "%s", directory.c_str());
  if (GetOpenSaveFlag()) {
    char base[PathSize] = {};
    DepartFilenameAppendix(fileName.c_str(), base, nullptr);
    std::snprintf(name, sizeof name, "%s", base[0] != '\0' ? base : fileName.c_str());
  } else {
    char only[PathSize] = {};
    DepartPathFilename(fileName.c_str(), nullptr, only);
    std::snprintf(name, sizeof name, "%s", only);
  }
  StringList types;
  for (const SaveFormat& format : SaveFormats()) (void)types.Add(format.listText);
  if (!SelectSaveFile(this, name, title, dir, SaveFormatFilter().c_str(), types, row,
                      internalAllowed, askedPath))
    return false;
  if (row < 0 || row >= static_cast<int>(SaveFormats().size())) row = 0;
  const SaveFormat& format = SaveFormats()[static_cast<std::size_t>(row)];
  type = format.type;
  directory = dir;
  internalName = title;
  RememberSaveDirectory(type, directory);
  std::string chosenName = name;
  if (IsDocumentOrTemplate(type)) {
    char valid[PathSize] = {};
    std::snprintf(valid, sizeof valid, "%s", chosenName.c_str());
    MakeValidFileName(valid, format.extension);
    chosenName = valid;
  } else if (type == DOC_FILE_XML) {
    if (!HasExtension(chosenName)) chosenName += ".di";
  } else {
    if (settings.transReqQelInfo && !AskDocumentKind()) return false;
    if (!HasExtension(chosenName)) chosenName += std::string(".") + format.extension;
    internalName = chosenName;
  }
  fileName = chosenName;
  return true;
}

void QelEditView::RememberSaveDirectory(int type, const std::string& directory) {
  if (IsDocumentOrTemplate(type)) {
    EditorHost::Current().RememberSaveDirectory(type, directory.c_str());
    return;
  }
  (void)SetSetting("ZVQEL", "TransDirectory", directory.c_str());
}

bool QelEditView::WriteAs(const char* directory, const char* fileName, const char* internalName,
                          int type, const std::string& askedPath) {
  char path[PathSize] = {};
  if (!JoinPath(directory, fileName, path)) {
    PostError(ERR_CREATE_FILE, fileName);
    ShowError();
    return false;
  }
  if (FileExists(path) && !MayReplace(path, askedPath, OwnFileIn(type))) return false;
  if (!MayWriteBeside(type, path)) return false;
  if (FileExists(path) && type == DOC_FILE_QEL && settings.saveBackup != 0 &&
      !KeepPreviousVersion(path, "qe#")) {
    ShowError();
    return false;
  }
  DropEmptyCells();
  document.SetName(internalName);
  if (type == DOC_FILE_QEL && settings.saveBackup2 != 0)
    WriteBackupCopy(request.backupDirectories.c_str(), path, internalName);
  const bool written = type == DOC_FILE_QEL ? SaveTo(path)
                                            : ExportDocumentFile(document, type, path,
                                                                 request.exchangeConversion, path);
  if (!written) ShowError();
  if (written) NoteWrittenBeside(type, path);
  return written;
}

void QelEditView::AdoptSavedFile(int type, const std::string& path, const std::string& internalName,
                                 bool keepOpenType) {
  if (!IsTextType(type) && !(IsDocumentOrTemplate(type) && !HasOutsideCaller())) return;
  if (!keepOpenType) openFileType = type;
  documentPathWritable = true;  // a file this view wrote
  // The next Save writes what this one wrote: the format left behind would be written over
  // the new file.
  saveBackType = type;
  modified = false;
  changesInBackup = false;
  documentPath = path;
  besideWritten.clear();
  newDocument = false;
  SetTitle(internalName.c_str());
  if (!newDocumentBackup.empty()) (void)RemoveFile(newDocumentBackup.c_str(), true);
  newDocumentBackup.clear();
  ClearError();
}

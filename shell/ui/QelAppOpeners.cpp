// The window openers: document and form windows in the main frame's client.
#include "shell/ui/QelApp.h"

#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "dispatch/Odma.h"
#include "editor/DocumentCaption.h"
#include "editor/EditViewRequest.h"
#include "editor/ui/QelEditView.h"
#include "formeditor/FormViewRequest.h"
#include "formeditor/ui/QrnEditView.h"
#include "platform/ui/WindowMessages.h"
#include "shell/MakeFailureListNames.h"
#include "shell/RunContext.h"
#include "shell/SystemPaperDirectories.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/QelMDIClient.h"

namespace {

// Turns a path, title and type into a document or form window inside the client. Both routes first
// look for an open window with the caption the new one would have, and stop there if one is found.
// Otherwise they fill a request from CurrentRun() and the arguments, create the view, show it in a
// child window and only then pass on the settings that need a window. OpenRequestWindow takes the
// same routes with the run's own input and passes its parameter file; the public openers pass an
// empty one.
constexpr int kFailureListType = 13;
constexpr int kDocumentIcon = 20503;
constexpr int kFormIcon = 20502;
// Both limits count bytes, not characters.
constexpr std::size_t kPathBytes = 255;
constexpr std::size_t kNameBytes = 79;

// The ending must be given in lower case, because only the text is folded, and only its letters A
// to Z. "LIST.DOC" matches ".doc", but no text could match ".DOC".
bool EndsWithNoCase(const std::string& text, const char* ending) {
  const std::string end = ending;
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    char c = text[text.size() - end.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != end[i]) return false;
  }
  return true;
}

// Joins the run's user, agency and directory data with values OpenDocument has already settled.
// Type, path and name are taken as they stand, so extensions, cuts and the new-document kind must
// be worked out before the call.
EditViewRequest MakeRequest(int type, const std::string& path, const std::string& name,
                            int outFormat, const std::string& outFile, int mode, int newKind,
                            const std::string& initialData, const std::string& parameterFile) {
  const RunContext& run = CurrentRun();
  const StaticInfo& info = run.info;
  EditViewRequest request;
  request.systemDirectory = info.SystemPath;
  request.userIndex = info.UserIndex;
  request.agencyName = info.LtdName;
  request.agencyCode = info.LtdId;
  request.agencyAddress = info.LtdAddress;
  request.userId = info.OutsideUnitId;
  request.userUnit = info.UserUnit;
  request.userName = info.UserName;
  request.userCode = info.UserId;
  request.dateText = info.UserDate;
  request.documentDirectories = run.UserDocumentDirectory;
  request.backupDirectories = info.BackupDirectory;
  // A request that signs nobody in has no user's paper folder: the document's papers are
  // looked for where a conversion and qelview look, never in the caller's own folder.
  request.paperDirectories = run.UserTableDirectory.empty()
                                 ? SystemPaperDirectories(info.SystemPath.c_str())
                                 : run.UserTableDirectory;
  request.dictionaryDirectory = info.DictionaryDirectory;
  request.dictionaryName = info.DictionaryName;
  request.typingRoomDirectories = info.TypingRoomDirectory;
  request.openFileType = type;
  request.sourcePath = path;
  request.internalName = name;
  request.paperListPath = info.UsePaper;
  request.saveBackType = outFormat;
  request.documentPath = outFile;
  request.openMode = mode;
  request.documentTypeName = info.DocName;
  request.parameterFilePath = parameterFile;
  // Like the parameter file, only the request's own window answers to the caller.
  if (!parameterFile.empty()) request.callerFileList = info.FileList;
  request.extraTextFile = initialData;
  request.exchangeConversion = info.SgmlText;
  request.mergeWithExisting = info.Preload;
  request.newDocumentKind = newKind;
  request.noSaveRequest = run.NoSaveRequest;
  return request;
}

// The outside caller's requests that the view takes after its window is made; the print
// request goes only to the window that hands back to the caller's parameter file.
void PassRequest(QelEditView& view, int mode, const std::string& parameterFile) {
  const RunContext& run = CurrentRun();
  const StaticInfo& info = run.info;
  std::vector<std::string> lines;
  // The casts only allow the calls on the const run data; the loop reads and changes nothing.
  for (std::int32_t i = 0; i < const_cast<StringList&>(info.SignImages).GetCount(); ++i) {
    lines.emplace_back(const_cast<StringList&>(info.SignImages).GetAt(i));
  }
  // Modes 4, 5, 8 and 9 count as print runs. The mode alone is not enough: the branch below also
  // asks for an outside caller and a parameter file.
  const bool printRun = mode == 8 || mode == 5 || mode == 9 || mode == 4;
  if (run.OutsideCaller && printRun && !parameterFile.empty()) {
    view.SetPrintOptions({.copies = info.CopyNo,
                          .fromSheet = info.StartPage,
                          .toSheet = info.EndPage,
                          .firstPageNumber = info.PageIndex,
                          .pageNumberStyle = info.PageType,
                          .fileNameMarkStyle = info.PrintDocName,
                          .secondFileMarkStyle = info.PrintDocSno,
                          .copyClassStamp = info.PrintProcess,
                          .drawPaper = info.PrintTable,
                          .background = true});
    view.SetPrintOutput(info.PrintOutputType, info.PrintFileType, info.PrintFileName.c_str(),
                        info.ImageDpi);
    view.SetOutsideCaller(mode, true, parameterFile.c_str(), info.ImageDpi, info.SignImageNo,
                          lines);
  } else if (!lines.empty()) {
    // Signature images still reach a window that is not the caller's print window. With mode 2 and
    // three images this branch passes the three; with no images neither branch runs.
    view.SetOutsideOptions(info.ImageDpi, info.SignImageNo, lines);
  }
  if (run.OutsideCaller) {
    view.SetDefaultFieldRequest(info.DefFrame.c_str(), info.DefFrameData.c_str());
    view.SetFieldText("內定文案卷檔名", info.QelName.c_str());
    view.SetFieldText("內定文案卷檔名二", info.DocSno.c_str());
    view.SetDirectories(info.TxtXmlTab.c_str(), info.TopPaperString.c_str());
  }
  // These pointers lead into the run's own strings, so nothing here has to be freed.
  const char* words[StaticInfo::kIssueWords];
  for (int i = 0; i < StaticInfo::kIssueWords; ++i) words[i] = info.IssueWords[i].c_str();
  view.SetIssueWords(words);
  // Reached for existing files as well as new ones, because the kind of document is not looked at
  // here.
  view.SetupNewDocument();
  view.SetExternalReference(IsOdmaActive(), nullptr, false);
}

/// The caption of the form window that opens the output file under the title; empty without
/// an output file, whose window has a number of its own.
std::string FormCaption(const char* title, const char* outFile) {
  if (outFile == nullptr || *outFile == '\0') return {};
  // BuildFormCaption wants a counter; a throwaway one keeps this mere comparison from using up a
  // window number.
  NewDocumentCounter unused;
  return BuildFormCaption(EditViewRequest::Text(outFile), EditViewRequest::Text(title), unused)
      .caption;
}

}  // namespace

// True means a window with this caption is already open, whether it was raised or only warned
// about, and the caller must then open nothing. False means no such window was found.
bool QelApp::BringExistingWindow(const std::string& caption, bool bringToTop) {
  ViewMDIChild* child = FindMDIChildByTitle(client_, caption.c_str());
  if (child == nullptr) return false;
  if (bringToTop) {
    child->BringWindowToTop();
  } else {
    WarningBox("目前已有同類形之交換檔在編輯中，\n請先關閉該編輯視窗");
  }
  return true;
}

void QelApp::OpenDocumentWindow(int type, const char* path, const char* title, int outFormat,
                                const char* outFile) {
  OpenDocument(type, path, title, outFormat, outFile, std::string());
}

void QelApp::OpenRequestWindow() {
  const StaticInfo& info = CurrentRun().info;
  // Types below 100 are documents, negative ones included, and the rest are forms: 99 goes to
  // OpenDocument, 100 to OpenTable. RequestMenuKind draws the same line, so the two must change
  // together.
  if (info.InFormat < 100) {
    OpenDocument(info.InFormat, info.InFile.c_str(), info.Title.c_str(), info.OutFormat,
                 info.OutFile.c_str(), info.ParameterFile);
  } else {
    OpenTable(info.InFormat, info.InFile.c_str(), info.Title.c_str(), info.OutFormat,
              info.OutFile.c_str(), info.ParameterFile);
  }
  // With no active child after the attempt, the frame gets menu kind 0.
  if (client_ != nullptr && client_->GetActiveMDIChild() == nullptr) SetFrameMenu(0);
}

int QelApp::RequestMenuKind() {
  return CurrentRun().info.InFormat >= 100 ? QrnEditView::kFormMenuKind
                                           : QelEditView::kEditorMenuKind;
}

// The order of the steps matters: the type is settled first, then the extensions, the name and the
// new-document kind, and the search for an open window comes last because its caption is built
// from them.
void QelApp::OpenDocument(int type, const char* path, const char* title, int outFormat,
                          const char* outFile, const std::string& parameterFile) {
  if (client_ == nullptr) return;
  std::string documentPath = EditViewRequest::Text(path).substr(0, kPathBytes);
  std::string initialData;
  std::string output = EditViewRequest::Text(outFile);
  // A .doc goes through the word-processor import; any other file of this type is an
  // exchange-failure list, opened into the document of the same name.
  if (type == kFailureListType && !EndsWithNoCase(documentPath, ".doc")) {
    std::string list;
    (void)MakeFailureListNames(documentPath.c_str(), documentPath, list);
    // From here on the list is handled as type 0, so the steps below treat its document like an
    // ordinary one. Only a non-empty initialData still tells it apart, when the name is chosen.
    initialData = list;
    type = 0;
  }
  if (type == 0) documentPath = WithDefaultExtension(documentPath, "qel");
  if (type == kTemplateType) documentPath = WithDefaultExtension(documentPath, "nod");
  if (outFormat == 0) output = WithDefaultExtension(output, "qel");
  if (outFormat == kTemplateType) output = WithDefaultExtension(output, "nod");
  const bool givenAsDocument = type == 0 || type == kTemplateType;
  // The caller's title counts only for a document or template given as such. Imports and failure
  // lists take the file name: type 13 with "in/a.doc" is named "a.doc", whatever the title says.
  std::string name = givenAsDocument && initialData.empty() ? EditViewRequest::Text(title)
                                                            : PathFileName(documentPath);
  name = name.substr(0, kNameBytes);
  int newKind = 0;
  // A negative type without a path asks for a new document: -3 becomes kind 3 with type and output
  // format 0. The path is still empty here because the extension steps skip negative types.
  if (documentPath.empty() && type < 0) {
    newKind = -type;
    type = 0;
    outFormat = 0;
  }
  if (!documentPath.empty()) {
    // The view names a document file by the title stored in it, else by the file's name.
    char stored[DocumentTitleSize] = {};
    if (type == 0 || type == kTemplateType) (void)ReadDocumentTitle(documentPath.c_str(), stored);
    CaptionSource source;
    source.isTemplate = type == kTemplateType;
    source.path = documentPath;
    source.name = type == 0 || type == kTemplateType ? std::string_view(stored) : name;
    NewDocumentCounter unused;
    // Whether the open window's document has attachments is not known here, and the caption
    // depends on it, so both forms are tried.
    for (bool attachments : {false, true}) {
      source.hasAttachments = attachments;
      // Documents and templates are brought to the front; for other types the user is told to
      // close the open window first.
      if (BringExistingWindow(BuildDocumentCaption(source, unused).caption,
                              type == 0 || type == kTemplateType)) {
        return;
      }
    }
  }
  const int mode = CurrentRun().UserRights;
  auto* view = new QelEditView(client_, MakeRequest(type, documentPath, name, outFormat, output,
                                                    mode, newKind, initialData, parameterFile));
  // PassRequest needs the window, so a failed show ends the call before it.
  if (!ShowInChild(*view, kDocumentIcon)) return;
  PassRequest(*view, mode, parameterFile);
}

void QelApp::OpenTableWindow(int type, const char* path, const char* title, int outFormat,
                             const char* outFile) {
  OpenTable(type, path, title, outFormat, outFile, std::string());
}

// The output format is ignored; the request carries only the file type.
void QelApp::OpenTable(int type, const char* path, const char* title, int /*outFormat*/,
                       const char* outFile, const std::string& parameterFile) {
  if (client_ == nullptr) return;
  const std::string given = EditViewRequest::Text(title);
  // A form whose title begins with '0' opens again, whatever is open.
  const std::string caption = FormCaption(title, outFile);
  // The search is skipped for an empty path, a title such as "01", or an empty caption, which is
  // what a missing output file gives. In those cases a new window is made.
  if (path != nullptr && *path != '\0' && !given.starts_with('0') && !caption.empty() &&
      BringExistingWindow(caption, true)) {
    return;
  }
  const RunContext& run = CurrentRun();
  const StaticInfo& info = run.info;
  FormViewRequest request;
  request.systemDirectory = info.SystemPath;
  request.userIndex = info.UserIndex;
  request.sourcePath = EditViewRequest::Text(path);
  request.title = given.substr(0, kNameBytes);
  request.fileType = type;
  request.filePath = EditViewRequest::Text(outFile);
  request.dictionaryDirectory = info.DictionaryDirectory;
  request.dictionaryName = info.DictionaryName;
  request.viewMode = run.UserRights;
  request.backupDirectory = info.BackupDirectory;
  request.creatorText = info.UserUnit;
  request.userName = info.UserName;
  request.userCode = info.UserDate;
  request.requestFilePath = parameterFile;
  auto* view = new QrnEditView(client_, request);
  if (!ShowInChild(*view, kFormIcon)) return;
  // The mode is read back from the view instead of being taken from UserRights. Copies and print
  // output are set only for an outside caller in one of the two print-and-close modes, and before
  // Startup, so that they are in place when it runs.
  const int mode = view->GetViewMode();
  if (run.OutsideCaller &&
      (mode == QrnEditView::kModePrintClose || mode == QrnEditView::kModePrintClose2)) {
    view->SetPrintCopies(info.CopyNo);
    view->SetPrintRequest(info.PrintOutputType, info.PrintFileType, info.PrintFileName.c_str(),
                          info.ImageDpi);
  }
  view->Startup();
  view->SetOdmaDocument(IsOdmaActive(), nullptr);
}

// The window openers: document and form windows in the client.
#include "preview/QelApp.h"

#include <string>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "editor/DocumentCaption.h"
#include "editor/EditViewRequest.h"
#include "editor/PrintRunState.h"
#include "formeditor/FormViewRequest.h"
#include "platform/ui/WindowMessages.h"
#include "preview/DataMerge.h"
#include "preview/QelEditView.h"
#include "preview/QelMDIChild.h"
#include "preview/QelMDIClient.h"
#include "preview/QrnEditView.h"
#include "shell/DocFileType.h"
#include "shell/RunContext.h"
#include "shell/SystemPaperDirectories.h"

namespace qelview {
namespace {

constexpr int kViewerDocumentIcon = 20503;
constexpr int kViewerFormIcon = 20502;
constexpr std::size_t kViewerNameBytes = 79;
constexpr int kTaggedTextFormat = 1;
constexpr int kOtherTaggedTextFormat = 15;
// Input formats 14, 16 and 17 are data to merge, each its own file type here, past the
// system's own types.
constexpr int kFirstMergeFormat = 14;
constexpr int kLastMergeFormat = 17;
constexpr int kMergeFileType = 1000;

// The file type the editor's view reads an input format as; -1 for one this program does
// not read.
int FileTypeOfFormat(int format) {
  if (format == 0) return DOC_FILE_QEL;
  if (format == kTaggedTextFormat || format == kOtherTaggedTextFormat) return DOC_FILE_TEXT;
  if (format >= kFirstMergeFormat && format <= kLastMergeFormat && format != kFirstMergeFormat + 1)
    return kMergeFileType + format - kFirstMergeFormat;
  return -1;
}

EditViewRequest MakeViewRequest(int type, const std::string& path, const std::string& name,
                                const char* paper) {
  const RunContext& run = CurrentRun();
  EditViewRequest request;
  request.systemDirectory = run.info.SystemPath;
  // A document names its papers, not their folder: looked for where zvqel32 finds them too.
  request.paperDirectories = SystemPaperDirectories(run.UserTableDirectory.c_str());
  request.openFileType = type;
  request.sourcePath = path;
  request.internalName = name;
  request.paperListPath = EditViewRequest::Text(paper);
  request.saveBackType = type;
  request.documentPath = path;
  request.exchangeConversion = run.info.SgmlText;
  return request;
}

// The caption the view of the document at `path` shows.
std::string ViewCaption(int type, const std::string& path, const std::string& name) {
  char stored[DocumentTitleSize] = {};
  if (type == DOC_FILE_QEL) (void)ReadDocumentTitle(path.c_str(), stored);
  CaptionSource source;
  source.path = path;
  source.name = type == DOC_FILE_QEL ? std::string_view(stored) : std::string_view(name);
  source.attachmentEnding = false;
  NewDocumentCounter unused;
  return BuildDocumentCaption(source, unused).caption;
}

// The request's texts and print settings for the view it opened.
void PassViewRequest(QelEditView& view) {
  const StaticInfo& info = CurrentRun().info;
  view.SetFieldText("內定文案卷檔名", info.QelName.c_str());
  view.SetFieldText("內定文案卷檔名二", info.DocSno.c_str());
  if (info.DateType != 0) view.SetDateType(info.DateType);
  const auto& settings = view.GetDocument().GetPrintSettings();
  view.SetPrintOptions(
      {.copies = info.CopyNo, .pageNumberStyle = info.PageType, .drawPaper = settings.drawPaper});
  // The file printer's file of a run with nobody at the screen.
  view.SetPrintOutput(PrintRunState::kPrinter, 0, info.PrintFileName.c_str(), 0);
}

}  // namespace

bool QelApp::OpenRequestWindow() {
  const StaticInfo& info = CurrentRun().info;
  if (info.InFormat >= DOC_FILE_FORM) {
    return OpenTableFile(info.InFormat, info.InFile.c_str(), info.Title.c_str());
  }
  return OpenDocumentFile(info.InFormat, info.InFile.c_str(), info.Title.c_str(),
                          info.UsePaper.c_str());
}

bool QelApp::OpenDocumentFile(int format, const char* path, const char* title, const char* paper) {
  if (client_ == nullptr) return false;
  const int type = FileTypeOfFormat(format);
  if (type < 0) return false;
  // A document named without its ending is found with it, as zvqel32's opener finds it.
  const std::string given = EditViewRequest::Text(path);
  const std::string file = type == DOC_FILE_QEL ? WithDefaultExtension(given, "qel") : given;
  const std::string name =
      (type == DOC_FILE_QEL ? EditViewRequest::Text(title) : PathFileName(file))
          .substr(0, kViewerNameBytes);
  if (!file.empty()) {
    if (ViewMDIChild* open = FindMDIChildByTitle(client_, ViewCaption(type, file, name).c_str())) {
      if (type != DOC_FILE_QEL) {
        WarningBox("目前已有同類形之交換檔在編輯中，\n請先關閉該編輯視窗");
        return false;
      }
      open->BringWindowToTop();
      return true;
    }
  }
  auto* view =
      new QelEditView(client_, MakeViewRequest(type, file, name, paper), CurrentRun().UserRights);
  if (!ShowInChild(*view, kViewerDocumentIcon)) return false;
  if (CurrentRun().OutsideCaller) PassViewRequest(*view);
  const bool shown = view->FinishLoading();
  requestSucceeded_ = shown;
  return shown;
}

bool QelApp::ImportDocumentFile(QELFileData& document, int type, const char* path,
                                const EdiImportOptions& edi, bool sgmlText) {
  if (type >= kMergeFileType)
    return MergeDataFile(document, EditViewRequest::Text(path), type - kMergeFileType);
  return EditorHost::ImportDocumentFile(document, type, path, edi, sgmlText);
}

bool QelApp::OpenTableFile(int /*kind*/, const char* path, const char* title) {
  if (client_ == nullptr) return false;
  const RunContext& run = CurrentRun();
  FormViewRequest request;
  request.systemDirectory = run.info.SystemPath;
  request.sourcePath = EditViewRequest::Text(path);
  // A title given as the file argument names the form by the file's own name.
  request.title = PathFileName(EditViewRequest::Text(title)).substr(0, kViewerNameBytes);
  request.filePath = request.sourcePath;
  auto* view = new QrnEditView(client_, request, run.UserRights);
  if (!ShowInChild(*view, kViewerFormIcon)) return false;
  if (run.OutsideCaller) view->SetPrintCopies(run.info.CopyNo);
  const bool shown = view->FinishLoading();
  requestSucceeded_ = shown;
  return shown;
}

}  // namespace qelview

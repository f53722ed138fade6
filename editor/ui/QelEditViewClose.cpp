// Closing the view and the hand-back to outside callers: whether to save, the question about
// unsaved edits, and the parameter file and paper list the caller reads afterwards.
#include <cstdio>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/StringUtil.h"
#include "docfile/QRNPaper.h"
#include "editor/HandBackFiles.h"
#include "editor/ui/QelEditView.h"
#include "platform/MessageBox.h"
#include "platform/RecentDocuments.h"
#include "shell/DocFileType.h"
#include "shell/RunContext.h"

namespace {

/// Yes/No/Cancel over the title.
int AskToSave(const char* format, const std::string& title) {
  char question[512];
  std::snprintf(question, sizeof question, format, title.c_str());
  return platform::ShowMessageBox(question, "注意",
                                  platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
}

}  // namespace

bool QelEditView::CanClose() {
  if (printRunning) return false;
  const RunContext& run = CurrentRun();
  if (run.AutoSaveRequest) return CloseWithAutoSave();
  if (run.NoSaveRequest || request.noSaveRequest) {
    (void)WriteBackParameterFile();
    return true;
  }
  return HasOutsideCaller() ? CloseForOutsideCaller() : CloseForUser();
}

bool QelEditView::CloseWithAutoSave() {
  openMode = kModeNormal;
  if (!transferInfoPath.empty() && saveBackType == DOC_FILE_XML) return WriteExchangePackage();
  // A failed save has shown its error: the caller must not read a hand-back that names a
  // file nobody wrote, so the parameter file stays as it was and so does the window.
  if (!PerformSave()) return false;
  (void)WriteBackParameterFile();
  return true;
}

bool QelEditView::CloseForOutsideCaller() {
  switch (openMode) {
    case kModeSignImages:
    case kModeHandOver:
      static_cast<void>(PackForTransmission(openMode == kModeHandOver));
      return true;
    case kModePrintClose2:
      openMode = kModeNormal;
      (void)WriteBackParameterFile();
      return true;
    default:
      break;
  }
  if (!modified && !changesInBackup) return true;
  const int answer = AskToSave("文卷：%s\n是否要存檔？", titleText);
  if (answer == platform::IDCANCEL) return false;
  if (answer != platform::IDYES) return true;
  openMode = kModeNormal;
  if (!PerformSave()) return false;
  (void)WriteBackParameterFile();
  return true;
}

bool QelEditView::CloseForUser() {
  if (openMode != kModeNormal) {
    modified = false;
    changesInBackup = false;
  }
  if (modified || changesInBackup) {
    const int answer = AskToSave("文卷：%s\n資料修改後尚未存檔，是否要存檔？", titleText);
    if (answer == platform::IDCANCEL) return false;
    // A save that failed has said why; the window stays so the edits are not lost.
    if (answer == platform::IDYES && !PerformSave()) return false;
  }
  // The desktop offers the document among the user's recent files; an exchange or text file
  // that a caller asked for is not the user's own.
  if (!documentPath.empty() && saveBackType == DOC_FILE_QEL)
    static_cast<void>(platform::AddRecentDocument(documentPath));
  (void)WriteBackParameterFile();
  return true;
}

// --- the hand-back files ---------------------------------------------------------------

bool QelEditView::WriteBackParameterFile() {
  // A document never saved has no file to name: nothing is written, least of all beside
  // the program, where names made from the empty path would point.
  if (!setupDone || parameterPath.empty() || documentPath.empty()) return false;
  const std::string mainFile = PathWithExtension(documentPath, "qel");
  const std::string paperFile = PathWithExtension(documentPath, "ppf");
  std::string text;
  if (!ReadFileContents(parameterPath.c_str(), text)) {
    ClearError();  // a file the caller did not leave readable is left as it is
    return false;
  }
  // The caller reads the paper list the parameter file names: it is written first, and
  // the parameter file only when the list is whole.
  if (!ReplaceFileContents(paperFile.c_str(), JoinCrLfLines(PaperFilePaths()))) {
    ShowError();
    return false;
  }
  document.Layout();
  const HandBackValues values{mainFile, paperFile, GetPageCountShown(), document.CountWords()};
  const std::string rewritten = JoinCrLfLines(RewriteParameterLines(SplitTextLines(text), values));
  if (!ReplaceFileContents(parameterPath.c_str(), rewritten)) {
    ShowError();
    return false;
  }
  if (!paperListPath.empty() && !HasOutsideCaller() &&
      !document.WritePaperListFile(paperListPath.c_str()))
    ShowError();
  return true;
}

std::vector<std::string> QelEditView::PaperFilePaths() {
  QELPaperList& papers = document.GetMainPapers();
  std::vector<const QRNPaper*> used{papers.GetFirstPaper()};
  if (papers.HasContinuation()) used.push_back(papers.GetDefaultPaper());
  if (papers.HasLastPaper()) used.push_back(papers.GetLastPaper());
  for (QRNPaper* paper = papers.FirstPagePaper(); paper != nullptr; paper = papers.NextPagePaper())
    used.push_back(paper);
  std::vector<std::string> paths;
  for (const QRNPaper* paper : used) {
    if (paper == nullptr) continue;
    // The file the paper was found in; else the one that bears its title. A paper that no
    // directory holds writes no line.
    std::string path = paper->GetPath();
    if (path.empty()) {
      char name[PathSize] = {};
      char directory[PathSize] = {};
      if (FindDocumentByTitle(papers.GetPaperPath(), "*.qrn", paper->GetName(), name, directory))
        path = JoinedPath(directory, name);
    }
    if (!path.empty()) paths.push_back(path);
  }
  return paths;
}

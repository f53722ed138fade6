// The document view's construction from the opener's request and the settings, its setters,
// its window set-up and its destruction.
#include <cstring>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/Puller.h"
#include "editor/ui/QelEditView.h"
#include "exchange/ExportEDI.h"
#include "input/OpenDictionFileList.h"
#include "text/UndoList.h"

QelEditView::QelEditView(platform::TWindow* parent, const EditViewRequest& openerRequest)
    : PrintWindow(parent, ""), request(openerRequest) {
  ReadMailProgramFlags();
  settings = ViewSettings::Load();
  ApplyDefaultFormat();
  ShowRulers(settings.ruler != 0);
  ShowGrid(settings.cmLine != 0);
  ShowCrossHair(settings.pullerLine != 0);
  SetThinLines(settings.drawLineSize0);
  SetTwoPagePrint(settings.twopagePrint);
  undoList = new UndoList(3);
  undoList->SetLevels(settings.undoLevel);
  openMode = request.openMode == 1 ? kModeNormal : request.openMode;
  openFileType = request.openFileType;
  saveBackType = request.saveBackType;
  documentPath = request.documentPath;
  paperListPath = request.paperListPath;
  char list[256];
  AbsoluteDirectoryList(request.paperDirectories.c_str(), list);
  request.paperDirectories = list;
  Find();
  ConstructLoad();
}

void QelEditView::ConstructLoad() {
  document.SetSystemPath(request.systemDirectory.c_str());
  document.SetPaperPath(request.paperDirectories.c_str());
  document.SetAgency(request.agencyName.c_str(), request.agencyCode.c_str());
  document.SetKind(request.newDocumentKind);
  ClearError();
  if (openFileType == 0) {
    if (!request.sourcePath.empty() && FileExists(request.sourcePath.c_str()) &&
        document.Load(request.sourcePath.c_str(), false)) {
      newDocument = false;
    }
  } else if (EditorHost::Current().ImportDocumentFile(
                 document, openFileType, request.sourcePath.c_str(), EdiImportOptions{})) {
    newDocument = false;
  }
  if (HasError()) {
    ShowError();
    return;
  }
  if (!paperListPath.empty()) document.LoadTextPaperHeader(paperListPath.c_str());
  document.RelayoutFields();
  opened = true;
}

QelEditView::~QelEditView() {
  (void)settings.WriteOnClose();
  delete puller;
  if (dictionFile != nullptr) (void)ReleaseDictionFile(dictionFile, dictionSaveNow);
  delete undoList;
}

void QelEditView::SetPrintOptions(int printRun, int pageNumberStyle, int firstPageNumber,
                                  int fileNameMarkStyle, int copyClassStamp, int drawPaper,
                                  int printBack, int copies, int multiName, int noVariable) {
  printSettings.printRun = printRun;
  if (pageNumberStyle != -1) printSettings.pageNumberStyle = pageNumberStyle;
  if (firstPageNumber != -1) printSettings.firstPageNumber = firstPageNumber;
  if (fileNameMarkStyle != -1) printSettings.fileNameMarkStyle = fileNameMarkStyle;
  if (copyClassStamp != -1) printSettings.copyClassStamp = copyClassStamp;
  printSettings.drawPaper = drawPaper != 0;
  backPrint = printBack != 0;
  printCopy = copies != 0;
  printMultiName = multiName != 0;
  noVariableText = noVariable != 0;
  document.SetPrintSettings(printSettings);
}

void QelEditView::SetOutsideCaller(int mode, bool flag, const char* parameter, int options,
                                   int imageCount, const std::vector<std::string>& lines) {
  outsideMode = mode;
  outsideFlag = flag;
  parameterPath = EditViewRequest::Text(parameter);
  SetOutsideOptions(options, imageCount, lines);
}

void QelEditView::SetOutsideOptions(int options, int imageCount,
                                    const std::vector<std::string>& lines) {
  outsideOptions = options;
  signImageCount = imageCount;
  signImageLines.insert(signImageLines.end(), lines.begin(), lines.end());
}

void QelEditView::SetDefaultFieldRequest(const char* fieldName, const char* dataFile) {
  const std::string name = EditViewRequest::Text(fieldName);
  const std::string data = EditViewRequest::Text(dataFile);
  if (name.empty() || data.empty()) return;
  defaultFieldName = name;
  defaultFieldData = data;
}

void QelEditView::SetDirectories(const char* transferInfo, const char* second) {
  transferInfoPath = EditViewRequest::Text(transferInfo);
  secondTransferPath = EditViewRequest::Text(second);
}

void QelEditView::SetIssueWords(const char* const words[6]) {
  for (int i = 0; i < 6; ++i) issueWords[i] = EditViewRequest::Text(words[i]);
}

void QelEditView::SetExternalReference(bool inUse, const char* documentId, bool flag) {
  odmaInUse = inUse;
  odmaDocumentId = EditViewRequest::Text(documentId);
  odmaFlag = flag;
}

void QelEditView::SetFieldText(const char* fieldName, const char* text) {
  (void)document.SetFieldText(fieldName, text);
}

void QelEditView::ApplyDefaultFormat() { insertion.TakeDefaults(defaultFormat, -1); }

void QelEditView::ReadMailProgramFlags() {}

void QelEditView::SetupWindow() {
  PrintWindow::SetupWindow();
  if (opened) {
    EditorHost::Current().SetChildCaption(*this, GetWindowText().c_str());
  } else {
    EditorHost::Current().CloseView(*this);
  }
}

void QelEditView::Find() {
  Responses.AddCommand(1126, [this] { CmChangePapers(1126); });
  Responses.AddCommand(1127, [this] { CmInsertPages(); });
  Responses.AddCommand(1128, [this] { CmEditPaper(); });
  Responses.AddCommand(1129, [this] { CmChangePapersPlain(); });
  Responses.AddCommand(1580, [this] { CmPreviousPage(); });
  Responses.AddCommand(1581, [this] { CmNextPage(); });
  Responses.AddCommand(1582, [this] { CmGotoPage(); });
  Responses.AddCommand(2081, [this] { CmActualSize(); });
  for (unsigned id = 2083; id <= 2085; ++id) {
    Responses.AddCommand(id, [this, id] { CmZoomFactor(static_cast<int>(id)); });
  }
  Responses.AddCommand(2090, [this] { CmWholePage(); });
}

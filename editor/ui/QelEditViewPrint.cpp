// Printing from the view: the options of a run, its start, the preview, the passes that put
// the pages out to the printer, page images or document files, and the end of the run that
// gives the document back as it was.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/ReplaceQuestion.h"
#include "base/Settings.h"
#include "base/StringUtil.h"
#include "base/ui/PercentageWindow.h"
#include "base/ui/PlatformFileDialogs.h"
#include "base/ui/PumpMessages.h"
#include "dialogs/ui/QELPrintOptionSelector.h"
#include "dialogs/ui/VariableStringSourceSelector.h"
#include "dispatch/CostomObjList.h"
#include "dispatch/ui/CS_QELMultiOptionSelector.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "editor/PageSheets.h"
#include "editor/PrintPlan.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/QelEditView.h"
#include "render/ImageFormats.h"
#include "render/PrinterTable.h"
#include "render/ui/ChoosePrintImageOutput.h"
#include "shell/DocFileType.h"
#include "shell/DocumentFileDispatch.h"
#include "text/BaseWord.h"
#include "users/SignatureSettings.h"

namespace {

constexpr char kSection[] = "ZVQEL";
constexpr char kProgressCaption[] = "列印訊息";

bool ReadFlag(const char* section, const char* key, bool missing) {
  bool flag = missing;
  return GetSettingBool(section, key, flag) ? flag : missing;
}

void WriteFlag(const char* key, bool flag) {
  static_cast<void>(SetSettingBool(kSection, key, flag));
}

// What the progress box says while a page is printed.
std::string PageProgressText(const PlannedPage& at, int pass) {
  char text[128];
  std::snprintf(text, sizeof text, "列印第%d頁，第%d份，請稍候．．．", at.sheet, pass);
  return text;
}

std::string DirectoryOf(const std::string& path) {
  char directory[PathSize] = {};
  DepartPathFilename(path.c_str(), directory, nullptr);
  return directory;
}

}  // namespace

void QelEditView::FindPrintCommands() {}

// --- options -----------------------------------------------------------------------------

void QelEditView::SetPrintOutput(int outputType, int fileType, const char* fileName, int imageDpi) {
  runState.outputType = outputType;
  runState.outputFormat = fileType;
  runState.outputPath = EditViewRequest::Text(fileName);
  if (imageDpi > 0) runState.imageDpi = imageDpi;
}

// An outside caller's print-and-close run takes its options from the request; everyone else
// chooses them in the dialog.
bool QelEditView::ChoosePrintOptions(int mode) {
  const int sheetCount = std::max(1, document.CountSheets(std::max(1, GetPageCountShown())));
  const QELFileData::PrintSettings before = printSettings;
  const int kindBefore = runState.distributionKind;
  const bool sealBefore = runState.seal;
  const bool attachmentsBefore = runState.withAttachments;
  const SignatureSettings* user = EditorHost::Current().GetSignature();
  const bool sealImage =
      document.GetSealImage() != nullptr || (user != nullptr && user->straddle != nullptr);
  // The seal starts as the document has it, so that a run without the dialog keeps it.
  runState.seal = straddleSeal && sealImage;
  document.GetSealImagePos(runState.sealFirst, runState.sealLast);
  runState.runMode = mode;
  runState.askBeforeReplacingImages = false;
  runState.autoDispatch = ReadFlag(kSection, "AutoDispatch", true);
  runState.autoPack = ReadFlag(kSection, "AutoPack", true);
  const bool unattended =
      mode == 0 && (openMode == kModePrintClose || openMode == kModePrintClose2);
  if (unattended) {
    AdjustPrintOptions();
  } else {
    if (!RunPrintOptionDialog(sheetCount, sealImage, mode)) return false;
    if (printSettings.pageNumberStyle != before.pageNumberStyle ||
        printSettings.firstPageNumber != before.firstPageNumber ||
        printSettings.fileNameMarkStyle != before.fileNameMarkStyle ||
        printSettings.copyClassStamp != before.copyClassStamp ||
        printSettings.drawPaper != before.drawPaper || runState.distributionKind != kindBefore ||
        runState.seal != sealBefore || runState.withAttachments != attachmentsBefore) {
      modified = true;
    }
    if (!runState.preview) {
      if (runState.IsImageOutput() && !ChooseImageOutput()) return false;
      if (runState.outputType == PrintRunState::kDocumentFiles && !ChooseDocumentOutput())
        return false;
    }
  }
  runState.background = runState.background || outsideMode != 0 || runState.backgroundRequested;
  StoreSealChoice();
  const SheetRange range = ClampSheetRange(runState.fromSheet, runState.toSheet, sheetCount);
  runState.fromSheet = range.from;
  runState.toSheet = range.storedTo;
  if (!range.valid) return false;
  document.SetPrintSettings(printSettings);
  return true;
}

bool QelEditView::RunPrintOptionDialog(int sheetCount, bool sealImage, int mode) {
  QELPrintOptionSelector::Values v;
  v.first = runState.fromSheet;
  v.last = runState.toSheet < 1 ? sheetCount : runState.toSheet;
  v.parity = runState.pageSelection;
  v.copies = runState.copies;
  v.copyMode = runState.distributionKind;
  v.pageNumberStyle = printSettings.pageNumberStyle;
  v.startPageNumber = printSettings.firstPageNumber;
  v.fileNameMark = printSettings.fileNameMarkStyle;
  v.copyMark = printSettings.copyClassStamp;
  v.combined = printSettings.drawPaper;
  v.pause = runState.pausePerPage;
  v.lastPageFirst = ReadFlag(kSection, "Back_Print", runState.backToFront);
  v.preview = runState.preview;
  v.transcripts = runState.printCopies;
  v.transcriptCount = runState.extraCopies;
  v.distributionList = runState.printList;
  v.listPaper = runState.listPaperName;
  v.seal = runState.seal;
  v.sealFirst = runState.sealFirst;
  v.sealLast = runState.sealLast;
  v.outputType = runState.outputType;
  v.background = runState.background;
  v.autoDispatch = runState.autoDispatch;
  v.autoPack = runState.autoPack;
  v.attachments = runState.withAttachments;
  v.noSignatureBlock = ReadFlag(kSection, "Print_SignName_Flag", false);
  v.recipientsFile = runState.recipientTextOutput;
  v.recipientsPath = runState.recipientTextPath;
  v.noPaper = runState.noPaper;
  if (!RunQELPrintOptionSelector(this, sheetCount, currentSheet, v,
                                 request.paperDirectories.c_str(), sealImage, mode == 1)) {
    return false;
  }
  runState.fromSheet = v.first;
  runState.toSheet = v.last;
  runState.pageSelection = v.parity;
  runState.copies = std::max(1, v.copies);
  runState.distributionKind = v.copyMode;
  printSettings.pageNumberStyle = v.pageNumberStyle;
  printSettings.firstPageNumber = v.startPageNumber;
  printSettings.fileNameMarkStyle = v.fileNameMark;
  printSettings.copyClassStamp = v.copyMark;
  printSettings.drawPaper = v.combined;
  runState.pausePerPage = v.pause;
  runState.backToFront = v.lastPageFirst;
  runState.preview = v.preview;
  runState.printCopies = v.transcripts;
  runState.extraCopies = std::max(1, v.transcriptCount);
  runState.printList = v.distributionList;
  runState.listPaperName = v.listPaper;
  runState.seal = v.seal;
  runState.sealFirst = v.sealFirst;
  runState.sealLast = v.sealLast;
  runState.outputType = v.outputType;
  runState.background = v.background;
  runState.autoDispatch = v.autoDispatch;
  runState.autoPack = v.autoPack;
  runState.withAttachments = v.attachments;
  runState.noSignature = v.noSignatureBlock;
  runState.recipientTextOutput = v.recipientsFile;
  runState.recipientTextPath = v.recipientsPath;
  runState.noPaper = v.noPaper;
  WriteFlag("Back_Print", runState.backToFront);
  if (mode == 0) {
    WriteFlag("PrintCopy", runState.printCopies);
    WriteFlag("PrintMultiName", runState.printList);
    static_cast<void>(SetSetting(kSection, "MultiPaperName", runState.listPaperName.c_str()));
  }
  WriteFlag("Print_SignName_Flag", runState.noSignature);
  static_cast<void>(SetSettingLong(kSection, "Origin_Type", printSettings.copyClassStamp));
  WriteFlag("BackgroundPrint", runState.background);
  AdjustPrintOptions();
  WriteFlag("AutoDispatch", runState.autoDispatch);
  WriteFlag("AutoPack", runState.autoPack);
  return true;
}

bool QelEditView::ChooseImageOutput() {
  PrintImageOutput chosen;
  if (!ChoosePrintImageOutput(this, StartDirectory(), chosen)) return false;
  runState.outputPath = chosen.path;
  runState.outputFormat = chosen.format;
  runState.imageDpi = chosen.dpi;
  runState.askBeforeReplacingImages = true;
  return true;
}

// A page image takes a numbered name made from the chosen one. One there already that the
// clerk will not have replaced ends the run as a cancel does.
bool QelEditView::MayWritePageImage(const std::string& path) {
  if (!runState.askBeforeReplacingImages || MayReplace(path, std::string())) return true;
  runState.cancelled = runState.finished = true;
  return false;
}

// Output type 3 asks for its file as Save As does: the same dialog over the same formats.
bool QelEditView::ChooseDocumentOutput() {
  std::string directory = StartDirectory();
  std::string fileName;
  std::string internalName = document.GetName();
  int type = runState.outputFormat;
  // Each recipient's file gets a name of its own: the name the dialog asked about is none.
  std::string askedPath;
  if (!ChooseSaveFile(directory, fileName, internalName, type, false, askedPath)) return false;
  runState.outputPath = JoinedPath(directory, fileName);
  runState.outputFormat = type;
  return true;
}

void QelEditView::AdjustPrintOptions() {
  if (runState.outputType != PrintRunState::kPrinter) runState.pausePerPage = false;
  if (printSettings.copyClassStamp > 4) runState.printCopies = false;
  const SignatureSettings* user = EditorHost::Current().GetSignature();
  if (document.GetSealImage() == nullptr && (user == nullptr || user->straddle == nullptr))
    runState.seal = false;
  if (runState.distributionKind == 0) runState.printCopies = false;
}

void QelEditView::StoreSealChoice() {
  if (!runState.seal) {
    if (document.GetSealImage() != nullptr)
      static_cast<void>(document.SetSealImage(false, nullptr));
    straddleSeal = false;
    return;
  }
  int first = 0, last = 0;
  document.GetSealImagePos(first, last);
  if (first != runState.sealFirst || last != runState.sealLast) {
    SetStraddleSeal(true, runState.sealFirst, runState.sealLast);
  } else {
    straddleSeal = true;
  }
}

// --- the run -----------------------------------------------------------------------------

void QelEditView::PrintAndDispatch(int mode) {
  bool twoPage = false;
  SetTwoPagePrint(GetSettingBool("PRINT", "Twopage_Print", twoPage) && twoPage);
  if (runState.previewShown) {
    if (mode == 0) PrintShownPage();
    return;
  }
  if (GetActivePuller() != nullptr || runState.active) return;
  document.PullEmbeddedFields();
  // Nothing waiting for the mouse outlives the start of a run.
  DeletePendingObjects();
  runState.recipientTextOutput = false;
  runState.mailLines.DeleteAll();
  if (mode == 1 && !PrepareDispatch()) return;
  if (!ChoosePrintOptions(mode)) return;
  if (!ChooseRecipients()) return;
  if (!HideBodyComments()) return;
  StartPrintRun(mode);
  if (mode == 1) {
    RunDispatch();
    return;
  }
  if (runState.previewShown) {
    if (MergeNextRecipient()) {
      GotoPage(PageOfSheet(runState.fromSheet, std::max(1, GetPageCountShown()),
                           [this](int pages) { return document.CountSheets(pages); }),
               true);
      SetMode(kTextEditing);
    } else {
      EndPrintSession();
    }
    return;
  }
  PrintEachRecipient();
  EndPrintSession();
  SetMode(kTextEditing);
}

// --- the recipients of a run ---------------------------------------------------------------

bool QelEditView::ChooseRecipients() {
  if (runState.distributionKind == 0 && !runState.printList) {
    runState.targetField = nullptr;
  } else if (!ChooseTargetField()) {
    return false;
  } else if (!BuildRecipientLists(true)) {
    for (StringList* list : {&runState.principal, &runState.secondary,
                             &runState.namesWithAttachments, &runState.namesWithoutAttachments})
      list->DeleteAll();
    return false;
  }
  return ChooseStringVariables();
}

// The target field, the recipient sources and the private units, chosen in dialog 277 on
// copies and stored back into the document.
bool QelEditView::ChooseTargetField() {
  ClearError();
  char target[CS_QELMultiOptionSelector::kTargetSize] = {};
  StrCopyBounded(document.GetReceiverField(), target, sizeof target);
  StringList sources;
  StringList units;
  sources.AddAll(document.GetMultiSources());
  units.AddAll(document.GetMultiTargetFields());
  if (HasError()) return !ShowError() && false;
  if (!RunCS_QELMultiOptionSelector(this, target, document.GetStreams(), dictionFile, sources,
                                    units)) {
    return false;
  }
  StringList& documentSources = document.GetMultiSources();
  StringList& documentUnits = document.GetMultiTargetFields();
  bool changed = std::string(target) != document.GetReceiverField() ||
                 sources.GetCount() != documentSources.GetCount() ||
                 units.GetCount() != documentUnits.GetCount();
  for (std::int32_t i = 0; !changed && i < sources.GetCount(); ++i)
    changed = std::string(sources.GetAt(i)) != documentSources.GetAt(i);
  if (changed) modified = true;
  document.SetReceiverField(target);
  documentSources.SwapContents(sources);
  documentUnits.SwapContents(units);
  if (HasError()) return !ShowError() && false;
  runState.targetField = document.FindField(target);
  if (runState.targetField == nullptr) {
    WarningBox("分文目的欄位不存在");
    return false;
  }
  return true;
}

// A principal copy leaves its variables as text when the settings say so; a document of
// another kind has none.
bool QelEditView::ChooseStringVariables() {
  runState.variableCount = 0;
  const bool asText = runState.distributionKind == 0 && settings.noVariableText;
  if (!asText && document.GetKind() == 0) runState.variableCount = CountStringVariables();
  if (runState.variableCount == 0) return true;
  if (RunVariableStringSourceSelector(this, document.GetStreams(), dictionFile,
                                      runState.variableSources) &&
      LoadStringVariableValues()) {
    return true;
  }
  runState.variableValues.DeleteAll();
  runState.principal.DeleteAll();
  runState.secondary.DeleteAll();
  return false;
}

// --- printing each recipient -------------------------------------------------------------------

void QelEditView::PrintEachRecipient() {
  printProgress = OpenPercentageWindow(kProgressCaption, this, "", &runState.cancelled);
  printLoopRunning = true;
  int recipient = 1;
  for (; !runState.finished && MergeNextRecipient(); ++recipient)
    if (!OutputRecipient(recipient)) break;
  if (runState.printList && !runState.finished) {
    CostomObjList none;
    PrintRecipientList(none);
  }
  PrintForHolders(recipient);
  printLoopRunning = false;
}

bool QelEditView::OutputRecipient(int recipient) {
  if (runState.outputType == PrintRunState::kDocumentFiles)
    return WriteRecipientDocument(recipient);
  PrintRecipientPages(recipient);
  if (runState.withAttachments && !runState.finished) PrintAttachments();
  return !runState.finished;
}

void QelEditView::PrintAttachments() {
  ClearError();
  AdditionalDocList& attachments = document.GetAttachments();
  for (std::int32_t i = 0; i < attachments.GetCount(); ++i) {
    AdditionalDoc* attachment = attachments.GetAt(i);
    if (attachment != nullptr && !attachment->Print(this)) ShowError();
  }
}

// Stamp kinds 6 and 7 print once more for each holder of a copy (抄件) and of the file
// (存卷), the holder named on page 1.
void QelEditView::PrintForHolders(int recipient) {
  const int stamp = printSettings.copyClassStamp;
  if ((stamp != 6 && stamp != 7) || runState.distributionKind == 0 || runState.finished ||
      runState.outputType == PrintRunState::kDocumentFiles) {
    return;
  }
  if (!LoadCopyAndFileRecipients()) {
    runState.copyHolders.DeleteAll();
    runState.fileHolders.DeleteAll();
    runState.finished = true;
    return;
  }
  RestoreMergedDocument();
  for (++recipient; !runState.finished && NextCopyListRecipient(); ++recipient)
    PrintRecipientPages(recipient);
}

void QelEditView::StartPrintRun(int mode) {
  SetPrintFileContext(PrintFileContextOfRun());
  runState.lastPageFit = false;
  runState.active = true;
  runState.returnMode = openMode;
  openMode = kModeViewOnly;
  printRunning = true;
  runState.finished = false;
  runState.failed = false;
  runState.recipientPhase = 0;
  runState.cancelled = false;
  runState.savedCurrentPage = currentPage;
  runState.previewShown = mode == 0 && runState.preview;
  multiAddressPrinting = runState.previewShown;
  fileRunDocument = false;
  runState.runMode = mode;
  printPass = PrintPass{};
  printPass.totalSheets = document.CountSheets(std::max(1, GetPageCountShown()));
  printPass.secondFileMarkStyle = secondFileMarkStyle;
}

// The file printer's hook learns the document's own file and, in a print-and-close run or a
// run with nobody at the screen, that nobody is there to ask and which file the request names.
platform::PrintFileContext QelEditView::PrintFileContextOfRun() const {
  platform::PrintFileContext context;
  context.big5DocumentPath = documentPath;
  context.unattended =
      request.unattended || openMode == kModePrintClose || openMode == kModePrintClose2;
  if (context.unattended) context.big5RequestedPath = runState.outputPath;
  return context;
}

void QelEditView::PrintShownPage() {
  runState.cancelled = false;
  PercentageWindow* progress =
      OpenPercentageWindow(kProgressCaption, this, "", &runState.cancelled);
  if (progress != nullptr && !runState.cancelled) progress->SetText("列印本頁中，請稍候．．．");
  printPass.page = currentPage;
  const PageSettings page = PrintSettingsOfPage(currentPage);
  ClearError();
  runState.previewShown = false;
  const bool printed =
      BeginPrint(titleText.c_str(), 1, &runState.cancelled, runState.background, progress) &&
      PrintPage(page) && EndPrint();
  runState.previewShown = true;
  if (!printed) ShowError();
  if (progress != nullptr && !runState.cancelled) progress->CloseWindow(platform::IDCANCEL);
  delete progress;
  printPass.page = 0;
}

// A recipient's pages, as many passes as the copies ask, each page to the printer or into
// its page image.
void QelEditView::PrintRecipientPages(int recipient) {
  if (runState.outputType == PrintRunState::kNoPages) return;
  const bool printer = runState.outputType == PrintRunState::kPrinter;
  const int copies = runState.recipientPhase < 4 ? runState.copies : runState.extraCopies;
  const PrintPlan plan = MakePrintPlan(SheetsOfPages(), runState, copies, runState.autoDispatch);
  bool twoPage = false;
  twoPage = GetSettingBool("PRINT", "Twopage_Print", twoPage) && twoPage;
  // Pages for the file printer share one document as in two-page printing: its one file holds
  // the whole run and is asked for once.
  const bool toFile = printer && !plan.pages.empty() &&
                      IsFilePrinter(PrintSettingsOfPage(plan.pages[0].page).printer);
  twoPage = printer && (twoPage || runState.pagesTogether || toFile);
  SetTwoPagePrint(twoPage);
  // Passes packed together each make a document of their own; the file printer's one file
  // keeps every pass, since a document of each would replace the one before.
  const bool documentPerPass = printer && !toFile && !runState.pausePerPage && runState.autoPack &&
                               (!twoPage || runState.pagesTogether);
  const auto begin = [&] {
    if (BeginPrint(titleText.c_str(), plan.deviceCopies, &runState.cancelled, runState.background,
                   printProgress))
      return true;
    ShowError();
    runState.finished = runState.failed = true;
    return false;
  };
  // The box names the first page while the document is begun (the file printer may ask for
  // its file then).
  if (!plan.pages.empty()) ShowProgressText(PageProgressText(plan.pages[0], 1).c_str());
  // The file printer's one document takes every recipient's copies in turn: the first
  // recipient begins it and the end of the run ends it, so that no copy's file replaces the
  // one before.
  if (twoPage && !documentPerPass && !(toFile && IsPrintBegun()) && !begin()) return;
  fileRunDocument = toFile;
  int image = 1;
  bool printedOne = false;
  for (int pass = 1; pass <= plan.passes && !runState.finished; ++pass) {
    if (documentPerPass && !begin()) return;
    for (const PlannedPage& at : plan.pages) {
      if (!PrintPlannedPage(at, pass, recipient, image, printedOne)) break;
    }
    if (!runState.finished && (!twoPage || documentPerPass)) EndPrintChecked();
  }
  if (twoPage && !toFile) EndPrintChecked();
}

bool QelEditView::PrintPlannedPage(const PlannedPage& at, int pass, int recipient, int& image,
                                   bool& printedOne) {
  const bool printer = runState.outputType == PrintRunState::kPrinter;
  // The page's text is shown before the messages are pumped, so the box shows it while the
  // page is printed rather than the page before.
  ShowProgressText(PageProgressText(at, pass).c_str());
  PumpMessages();
  if (runState.cancelled) {
    runState.finished = true;
    return false;
  }
  if (runState.pausePerPage && printedOne) WarningBox("請更換紙匣");
  // A document a page, but never for the file printer, whose next document would ask for a
  // file again and could replace this one.
  if ((runState.pausePerPage || !runState.autoPack) && printer && !runState.pagesTogether &&
      !fileRunDocument) {
    if (!EndPrintChecked()) return false;
    if (!BeginPrint(titleText.c_str(), runState.autoDispatch ? 1 : runState.copies,
                    &runState.cancelled, runState.background, printProgress)) {
      ShowError();
      runState.finished = runState.failed = true;
      return false;
    }
  }
  ClearError();
  printPass.page = at.page;
  bool done = false;
  if (printer) {
    done = PrintPage(PrintSettingsOfPage(at.page));
  } else {
    const std::string path = PageImagePath(runState.outputPath, recipient, image++);
    if (!MayWritePageImage(path)) return false;
    done = RenderPageImage(runState.outputFormat, path.c_str(), runState.imageDpi,
                           runState.outputType == PrintRunState::kColourImages ? 1 : 0,
                           &runState.cancelled, printProgress);
  }
  printPass.page = 0;
  printedOne = true;
  document.ReleasePageImages(at.page + 1, false);
  // No file chosen for the file printer ends the run as a cancel does, without a message.
  if (runState.cancelled || (printer && PrintCancelled())) {
    runState.finished = true;
    return false;
  }
  if (!done || HasError()) {
    if (!ShowError()) WarningBox(ErrorMessage(ERR_WRITE));
    runState.finished = runState.failed = true;
    return false;
  }
  return true;
}

bool QelEditView::EndPrintChecked() {
  if (EndPrint()) return true;
  if (!ShowError()) WarningBox(ErrorMessage(ERR_NO_PRINTER));
  runState.finished = runState.failed = true;
  return false;
}

std::vector<int> QelEditView::SheetsOfPages() {
  const int pages = std::max(1, GetPageCountShown());
  std::vector<int> sheets;
  int before = 0;
  for (int page = 1; page <= pages; ++page) {
    const int through = document.CountSheets(page);
    sheets.push_back(std::max(1, through - before));
    before = through;
  }
  return sheets;
}

PageSettings QelEditView::PrintSettingsOfPage(int page) {
  PageSettings settings;
  QRNPaper* paper = PaperToDraw(page, true);
  if (paper == nullptr) return settings;
  paper->GetPrinterSettings(settings.printer, settings.paper, settings.orientation, settings.bin);
  paper->GetPaperSize(settings.builtinPaper, settings.width, settings.height,
                      settings.paperOrientation);
  return settings;
}

void QelEditView::ShowProgressText(const char* text) {
  if (printProgress != nullptr && !runState.cancelled) printProgress->SetText(text);
}

// --- output type 3 -----------------------------------------------------------------------

// The system's document file replaces an older file of its name or title: each file that
// goes is asked about first, by its own name and the title it holds, and the older file of
// the same title goes only once the new one is whole. A file of another format is asked
// about by its own name, the recipient's number added.
bool QelEditView::WriteRecipientDocument(int recipient) {
  const std::string directory = DirectoryOf(runState.outputPath);
  const std::string name = RecipientFileName(runState.outputPath, recipient);
  const bool document0 = runState.outputFormat == DOC_FILE_QEL;
  const std::string title = document0 ? RecipientTitle(document.GetName(), recipient) : name;
  const std::string path = JoinedPath(directory, name);
  char titledName[PathSize] = {};
  char titledDirectory[PathSize] = {};
  const bool titled = document0 && FindDocumentByTitle(directory.c_str(), "*.qel", title.c_str(),
                                                       titledName, titledDirectory);
  const std::string other = titled ? JoinedPath(titledDirectory, titledName) : std::string();
  const bool otherGoes = titled && !IsSamePath(other.c_str(), path.c_str());
  if ((FileExists(path.c_str()) && !AskReplace(path)) || (otherGoes && !AskReplace(other)) ||
      !MayWriteBeside(runState.outputFormat, path)) {
    runState.cancelled = runState.finished = true;  // the run's file is not written
    return false;
  }
  if (!WriteDocumentAs(directory, name, title, runState.outputFormat)) {
    runState.finished = runState.failed = true;
    return false;
  }
  if (otherGoes && !RemoveFile(other.c_str(), false)) ShowError();
  return true;
}

bool QelEditView::WriteDocumentAs(const std::string& directory, const std::string& name,
                                  const std::string& title, int type) {
  const std::string path = JoinedPath(directory, name);
  if (path.empty()) {
    PostError(ERR_CREATE_FILE, name.c_str());
    ShowError();
    return false;
  }
  const std::string kept = document.GetName();
  document.SetName(title.c_str());
  const bool written =
      ExportDocumentFile(document, type, path.c_str(), request.exchangeConversion, path.c_str());
  document.SetName(kept.c_str());
  if (!written) ShowError();
  return written;
}

// --- the end of the run ---------------------------------------------------------------

void QelEditView::EndPrintSession() {
  if (!runState.active || printLoopRunning) return;
  if (printProgress != nullptr && !runState.cancelled)
    printProgress->CloseWindow(platform::IDCANCEL);
  delete printProgress;
  printProgress = nullptr;
  runState.noSignature = false;
  openMode = runState.returnMode;
  WriteMailContentFile();
  runState.ResetRun();
  multiAddressPrinting = false;
  printRunning = false;
  RestoreMergedDocument();
  if (runState.outputType == PrintRunState::kPrinter ||
      runState.outputType == PrintRunState::kNoPages) {
    EndPrintChecked();
  }
  fileRunDocument = false;
  printPass = PrintPass{};
  document.ReleasePageImages(currentPage, false);
  MarkEmptyFieldFrames();
  SetMode(kTextEditing);
  document.Layout();
  GotoPage(runState.savedCurrentPage, true);
}

// The merged recipients' names and addresses for a mail merge elsewhere, each line marked as
// a line of tagged text.
void QelEditView::WriteMailContentFile() {
  if (!runState.recipientTextOutput || runState.mailLines.IsEmpty() ||
      runState.recipientTextPath.empty()) {
    return;
  }
  std::string text = "＠郵寄內容\r\n";
  for (std::int32_t i = 0; const char* line = runState.mailLines.GetAt(i); ++i)
    text += std::string(line) + "~JF\r\n";
  if (!ReplaceFileContents(runState.recipientTextPath.c_str(), text)) ShowError();
}

// A "%" that begins the body or a line starts a comment, which ends with the next "%"; the
// body keeps a copy of itself that the end of the run puts back.
bool QelEditView::HideBodyComments() {
  const int kind = document.GetKind();
  if (kind != 2 && kind != 3) return true;
  LinkTextStream* body = document.FindField("本文");
  if (body == nullptr) return true;
  if (!SaveForPrint(body)) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    ClearError();
    return false;
  }
  const auto isPercent = [body](std::int32_t i) {
    BaseWord* word = body->GetWord(i);
    return word != nullptr && word->GetCode() == '%' && word->GetBlockAttr() == 0;
  };
  const auto startsLine = [body](std::int32_t i) {
    if (i == 0) return true;
    const int code = body->GetWord(i - 1)->GetCode();
    return code == 13 || code == BaseWord::kFrameBreak || code == BaseWord::kPageBreak;
  };
  for (std::int32_t i = 0; i < body->GetCount(); ++i) {
    if (!isPercent(i) || !startsLine(i)) continue;
    std::int32_t end = i + 1;
    while (end < body->GetCount() && body->GetWord(end)->GetCode() != '%') ++end;
    if (end >= body->GetCount()) break;
    body->DeleteRange(i, end);
    --i;
  }
  static_cast<void>(document.PushEmbeddedFields());
  body->LayoutAll(document.GetFontData());
  return true;
}

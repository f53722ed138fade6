// The document view's construction from the opener's request and the settings, its setters,
// its window set-up and its destruction.
#include <cctype>
#include <cstring>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "docfile/BakDateData.h"
#include "docfile/BakDateList.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QRNPaper.h"
#include "editor/CommandIds.h"
#include "editor/UnplacedFields.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/Puller.h"
#include "editor/ui/QelEditView.h"
#include "exchange/ExportEDI.h"
#include "exchange/ImportXML.h"
#include "input/InputAidSettings.h"
#include "input/OpenDictionFileList.h"
#include "platform/FileSystem.h"
#include "render/ImageData.h"
#include "render/PrinterTable.h"
#include "render/ZVFile.h"
#include "shell/DocFileType.h"
#include "text/OleObject.h"
#include "text/UndoList.h"
#include "users/SignatureSettings.h"

namespace {

// Turns an opener's request into a view ready for editing, in stages that build on one another:
// settings and default format, then the request's paths and mode, the command handlers, the
// document loaded or imported, and last the layout, printer and personnel text. A stage that fails
// ends the constructor before opened is set, and SetupWindow then closes the view. The setters
// store further values from the caller, some of them over what the request gave. The destructor
// writes the settings and lets go of the undo records, the dictionary and a leftover temporary
// file.
constexpr int kPathSize = 256;
constexpr const char* kDefaultPrinter = "內定印表機";
constexpr const char* kDocTypeField = "公文文別";
constexpr const char* kUndefinedPaper = "未定義";

/// The path with its extension (the text after the last dot of the name) replaced.
std::string WithExtension(const std::string& path, const char* extension) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  // A dot counts only after the last separator: "a.b/letter.doc" becomes "a.b/letter.qel", and
  // "a.b/letter", whose only dot is in the directory, becomes "a.b/letter.qel" too instead of
  // being cut at "a".
  const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasDot ? path.substr(0, dot) : path) + extension;
}

/// The extension of the path's name, upper-cased ASCII; empty without one.
std::string UpperExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = path.substr(dot + 1);
  // toupper is defined only for unsigned char values and EOF, so bytes of non-ASCII names, which
  // may be negative as char, are cast first.
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

std::string AbsoluteList(const std::string& list) {
  char out[kPathSize];
  AbsoluteDirectoryList(list.c_str(), out);
  return out;
}

}  // namespace

// The request is copied before the body runs, and the stages read and adjust that copy, not the
// opener's. Commands are registered before the first step that can fail, so an early return still
// leaves a view with its handlers in place.
QelEditView::QelEditView(platform::TWindow* parent, const EditViewRequest& openerRequest)
    : ContentEditView(parent, ""), request(openerRequest) {
  ReadMailProgramFlags();
  LoadDefaultFormat();
  ApplySettings();
  TakeRequest();
  Find();
  if (!PrepareDocument()) return;
  // An XML file's kind leaves its error for the import to report.
  ClearError();
  if (openFileType == DOC_FILE_XML) SetupXmlDocumentKind(request.sourcePath.c_str());
  if (!LoadDocument()) return;
  FinishConstruction();
}

// Tries the user's own format file under the system directory, then the one in the Windows
// directory. With userIndex 3 the first path is data/3/zavon.odv below systemDirectory; an empty
// systemDirectory goes straight to the second.
void QelEditView::LoadDefaultFormat() {
  std::string path;
  if (!request.systemDirectory.empty()) {
    path = JoinedPath(request.systemDirectory,
                      "data/" + std::to_string(request.userIndex) + "/zavon.odv");
  }
  if (path.empty() || !FileExists(path.c_str())) {
    path = JoinedPath(platform::WindowsDirectory(), "zavon.odv");
  }
  // A missing or unreadable file leaves the built-in defaults.
  if (!defaultFormat.Load(path.c_str())) defaultFormat.Reset();
  // Falling back to the defaults is a valid result, so no error may stay pending for the steps
  // that follow.
  ClearError();
  ApplyDefaultFormat();
}

// Must run before TakeRequest, which may turn off saveBackup2 in the loaded settings; loading them
// afterwards would bring the old value back.
void QelEditView::ApplySettings() {
  settings = ViewSettings::Load();
  ShowRulers(settings.ruler != 0);
  ShowGrid(settings.cmLine != 0);
  ShowCrossHair(settings.pullerLine != 0);
  SetThinLines(settings.drawLineSize0);
  SetTwoPagePrint(settings.twopagePrint);
  GetUndoList().SetLevels(settings.undoLevel);
}

// Besides filling the view's fields, this rewrites the directory lists inside request, so
// PrepareDocument and later readers of request get absolute paths.
void QelEditView::TakeRequest() {
  openFileType = request.openFileType;
  saveBackType = request.saveBackType;
  paperListPath = request.paperListPath;
  // Every call mode hands back to the caller's parameter file when the view closes, not only
  // the modes whose print request the opener passes on.
  parameterPath = request.parameterFilePath;
  // A document path is kept only for a file that is read; it is made whole once.
  if (!request.sourcePath.empty() && !request.documentPath.empty()) {
    char full[kPathSize];
    documentPath = FullPathName(request.documentPath.c_str(), full) ? full : request.documentPath;
  }
  documentPathWritable = !DocumentPathReadOnly();
  request.documentDirectories = AbsoluteList(request.documentDirectories);
  request.backupDirectories = AbsoluteList(request.backupDirectories);
  request.paperDirectories = AbsoluteList(request.paperDirectories);
  request.dictionaryDirectory = AbsoluteList(request.dictionaryDirectory);
  // Compared only once both lists are absolute, so a relative and a full spelling of one directory
  // can match. A match turns saveBackup2 off in this view's settings.
  if (IsSameDirectory(request.backupDirectories.c_str(), request.documentDirectories.c_str())) {
    settings.saveBackup2 = 0;
  }
  dictionDirectory = request.dictionaryDirectory;
  dictionTitle = request.dictionaryName;
  if (!request.dictionaryName.empty()) {
    dictionFile =
        OpenDictionFile(request.dictionaryDirectory.c_str(), request.dictionaryName.c_str());
    ClearError();  // without its dictionary the view still edits
  }
  // A requested mode of 1 is treated as normal. savedOpenMode keeps the mode as requested, because
  // the access check, a read-only merge target or an ODM text file may still change openMode while
  // the document is read.
  openMode = request.openMode == 1 ? kModeNormal : request.openMode;
  savedOpenMode = openMode;
  SetInsertMode(true);
  MouseTools().mode = kTextEditing;
  // Pages and sheets count from 1.
  currentPage = 1;
  currentSheet = 1;
}

// Gives the document its directories, agency and kind before anything is read into it. A kind of 0
// asks for no set-up and succeeds; with another kind, a failed SetupDocumentKind ends the
// construction.
bool QelEditView::PrepareDocument() {
  if (!request.sourcePath.empty()) document.SetName(request.internalName.c_str());
  document.SetSystemPath(request.systemDirectory.c_str());
  document.SetPaperPath(request.paperDirectories.c_str());
  document.SetAgency(request.agencyName.c_str(), request.agencyCode.c_str());
  document.SetPrintSettings(printSettings);
  document.SetKind(request.newDocumentKind);
  return request.newDocumentKind == 0 || SetupDocumentKind(request.newDocumentKind);
}

// Imports files of other types and loads a document file when it exists or must exist. A missing
// file that need not exist, or an empty path, leaves the prepared document as a new one. The
// result rests on the pending error alone, so the steps above report failure by posting one.
bool QelEditView::LoadDocument() {
  if (openFileType != DOC_FILE_QEL) {
    ImportSource();
  } else if (!request.sourcePath.empty() &&
             (request.sourceMustExist || FileExists(request.sourcePath.c_str()))) {
    const bool loaded = document.Load(request.sourcePath.c_str(), false);
    if (loaded &&
        document.CheckAccess(this, request.dateText.c_str(), request.userName.c_str(), &openMode)) {
      document.LayoutGraphics(document.GetFontData());
      SetTitle(document.GetName());
    }
    // A document to show that did not load is never shown as an empty one.
    if (!loaded && request.sourceMustExist && !HasError())
      PostError(ERR_READ, request.sourcePath.c_str());
    // FinishConstruction reads this flag: a document that is not new brings its own seal settings
    // and gets a new session in its history.
    newDocument = false;
  }
  if (HasError()) {
    // The view stays not opened and closes itself once its window is made.
    ShowError();
    return false;
  }
  return true;
}

// With mergeWithExisting, the document beside the source is loaded first and the import goes on
// top of it: for "in/letter.xml" that is "in/letter.qel". The early returns leave a posted error
// for LoadDocument to find.
void QelEditView::ImportSource() {
  const std::string existing = WithExtension(request.sourcePath, ".qel");
  if (request.mergeWithExisting && FileExists(existing.c_str())) {
    if (!document.Load(existing.c_str(), false)) return;
    // Only the normal mode gives way to read-only; another mode the caller asked for stands.
    if (IsReadOnly(existing.c_str()) && openMode == kModeNormal) openMode = kModeReadOnly;
  }
  PreparePapersForImport();
  EdiImportOptions edi;
  edi.convertSymbolNumbers = request.exchangeConversion;
  // The reader has one switch for the issue number's digits; the year has none of its own.
  edi.digitsToChinese = settings.transQelNoNumber;
  edi.footnoteConvention = document.GetFootnoteType();
  newDocument = false;
  // The kind and the filled field names are taken after a merge but before the import changes
  // them. The kind may be put back for a Word file below, and the names let NoteImportedFields
  // compare against the state before the import.
  const int kindBefore = document.GetKind();
  const std::vector<std::string> filledBefore = FilledFieldNames(document);
  // A tagged SGML file is read in the form the window's Save writes it, as a request reads it.
  if (!EditorHost::Current().ImportDocumentFile(document, openFileType, request.sourcePath.c_str(),
                                                edi, request.exchangeConversion)) {
    return;
  }
  NoteImportedFields(openFileType, filledBefore);
  // The import makes a Word document a reply (kind 1) for the outside callers that send
  // their replies in Word and upload them afterwards. A clerk's own Word document, opened
  // from the File menu, is an ordinary letter, which no reply checks hold up at each save.
  if (openFileType == DOC_FILE_WORD && request.parameterFilePath.empty()) {
    document.SetKind(kindBefore);
  }
  // A type name in the request replaces what the import put in the field; an empty one leaves it.
  if (!request.documentTypeName.empty()) {
    (void)document.SetFieldText(kDocTypeField, request.documentTypeName.c_str());
  }
  ReplaceUndefinedPapers();
}

// Replaces only the papers that bear the undefined name with those the catalogue holds for the
// document's type. If the first and last are undefined and the continuation is "A", the first and
// last come from the catalogue and "A" stays. A document with a template, without paper names or
// with all three defined is left alone.
void QelEditView::ReplaceUndefinedPapers() {
  std::string first, continuation, last;
  if (document.HasTemplate() || !document.GetPaperNames(first, continuation, last)) return;
  if (first != kUndefinedPaper && continuation != kUndefinedPaper && last != kUndefinedPaper) {
    return;
  }
  std::string typeFirst, typeContinuation, typeLast;
  CataloguePapers(document.GetDocType(), typeFirst, typeContinuation, typeLast);
  const auto pick = [](const std::string& named, const std::string& catalogued) {
    return named == kUndefinedPaper ? catalogued : named;
  };
  document.AssignPapers(false, pick(first, typeFirst).c_str(),
                        pick(continuation, typeContinuation).c_str(), pick(last, typeLast).c_str());
  ClearError();  // papers not found are chosen when they are loaded
}

// Reached only when loading left no error. Extra text and the paper list go in before the first
// layout; the personnel text and the rebound papers come after it, which is why the layout and
// page count are run a second time.
void QelEditView::FinishConstruction() {
  if (!request.extraTextFile.empty() &&
      !document.ImportText(request.extraTextFile.c_str(), false)) {
    ShowError();  // the document stays open with what was read
  }
  if (!paperListPath.empty()) {
    document.LoadTextPaperHeader(paperListPath.c_str());
    // Loading the list may change the document's paper path, so the request's copy is taken from
    // the document again.
    request.paperDirectories = document.GetPaperPath();
  }
  // Replaces the values PrepareDocument handed over, so settings the document brought along win
  // over the default format's.
  printSettings = document.GetPrintSettings();
  // Layout() lays out only what is stale: a field that did not change since its last
  // layout is never laid out again.
  document.Layout();
  GetPageCountShown();
  SetTitle(document.GetName());
  // Cleared only after SetTitle has used the name: an imported document keeps its title but has no
  // name of its own, while document and template files keep both.
  if (openFileType != DOC_FILE_QEL && openFileType != DOC_FILE_TEMPLATE) document.SetName("");
  document.StampModifier(request.userUnit.c_str(), request.userName.c_str(),
                         request.dateText.c_str());
  // From here on SetupWindow keeps the view open.
  opened = true;
  SetMode(kTextEditing);
  // A new document keeps the seal choice ApplyDefaultFormat made; one read from a file replaces
  // it.
  if (!newDocument) TakeStraddleSeal();
  // Needs the first layout, since it walks the papers of the pages shown.
  AssignPrinter();
  if (openFileType == DOC_FILE_XML) (void)ApplyParenBlockMarks(document);
  FillPersonnelBody();
  document.RebindPapers();
  document.Layout();
  GetPageCountShown();
  electronicExchange = document.GetExchangeSettings().category == 3;
  // The extension is compared in upper case, so "notes.odm" counts as well. This comes after
  // loading and overrides the mode settled there.
  if (UpperExtension(request.extraTextFile) == "ODM") openMode = kModeReadOnly;
  document.SetOpenMode(0);
  if (!newDocument) {
    // Without a session record nothing is stamped and the view still opens.
    if (BakDateData* session = document.GetHistory().AddSession()) {
      session->SetSession(request.userUnit.c_str(), request.userName.c_str());
    }
  }
  // Errors left by the steps after loading do not undo the opening, so none stays pending for a
  // later check.
  ClearError();
}

// The seal is on only for a real page range: 2 to 5 turns it on, while 0 to 5 or 4 to 3 turns it
// off. The seal flag is taken either way.
void QelEditView::TakeStraddleSeal() {
  document.GetSealImagePos(straddleFirstPage, straddleLastPage);
  straddleSeal = straddleFirstPage > 0 && straddleLastPage >= straddleFirstPage;
  sealFlag = document.GetSealFlag();
}

// An empty name, the default printer's label or a name the printer table lacks leaves the papers'
// printers as they are. If a name occurs twice in the table, the later entry is used.
void QelEditView::AssignPrinter() {
  if (request.printerName.empty() || request.printerName == kDefaultPrinter) return;
  int printer = -1;
  for (int i = 0; i < GetPrinterCount(); ++i) {
    if (GetPrinterName(i) == request.printerName) printer = i;
  }
  if (printer < 0) return;
  for (int page = 1; page <= pagesShown; ++page) {
    QRNPaper* paper = document.GetPaperOfPage(page);
    if (paper == nullptr) continue;
    int oldPrinter, paperIndex, orientation, bin;
    // The current values are read first so that only the printer changes; paper index, orientation
    // and bin go back as they were. A paper shared by several pages is simply set again.
    paper->GetPrinterSettings(oldPrinter, paperIndex, orientation, bin);
    paper->SetPrinterSettings(printer, paperIndex, orientation, bin);
  }
}

// Goes by the kind the request asked for, not by document.GetKind(): an existing document of one
// of these kinds, opened with a requested kind of 0, keeps its text.
void QelEditView::FillPersonnelBody() {
  switch (request.newDocumentKind) {
    case 4:
    case 5:
      WriteCommendationText(request.newDocumentKind == 5);
      break;
    case 6:
      WriteAppointmentText(false);
      break;
    case 7:
      WriteAppointmentText(true);
      break;
    default:
      break;
  }
}

// The undo records must go while the document is still alive; members are destroyed only after
// this body ends. The temporary file is removed only if outAtEditor is still set at that point.
QelEditView::~QelEditView() {
  GetUndoList().ClearAll();  // the records' field copies know the document's papers
  (void)settings.WriteOnClose();
  DeleteTracker();
  if (dictionFile != nullptr) (void)ReleaseDictionFile(dictionFile, dictionSaveNow);
  if (outAtEditor && !outsideTempPath.empty()) (void)RemoveFile(outsideTempPath.c_str(), true);
}

// A numeric option equal to kKeep leaves the current value, so a caller can change one setting
// alone. drawPaper has no such value and is taken each time. The document receives the whole
// record at the end, which keeps its copy equal to the view's; secondFileMarkStyle is held by the
// view itself.
void QelEditView::SetPrintOptions(const PrintOptions& options) {
  constexpr int kKeep = PrintOptions::kKeep;
  options.ApplyTo(runState);
  if (options.firstPageNumber != kKeep) printSettings.firstPageNumber = options.firstPageNumber;
  if (options.pageNumberStyle != kKeep) printSettings.pageNumberStyle = options.pageNumberStyle;
  if (options.fileNameMarkStyle != kKeep)
    printSettings.fileNameMarkStyle = options.fileNameMarkStyle;
  if (options.secondFileMarkStyle != kKeep) secondFileMarkStyle = options.secondFileMarkStyle;
  if (options.copyClassStamp != kKeep) printSettings.copyClassStamp = options.copyClassStamp;
  printSettings.drawPaper = options.drawPaper;
  document.SetPrintSettings(printSettings);
}

// The braces fill PrintOptions by position, so the order here must follow its declaration. kKeep
// can be passed for the numeric options, but drawPaper and background become flags, where anything
// except 0 is true.
void QelEditView::SetPrintOptions(int copies, int fromSheet, int toSheet, int firstPageNumber,
                                  int pageNumberStyle, int fileNameMarkStyle, int secondFileMark,
                                  int copyClassStamp, int drawPaper, int background) {
  SetPrintOptions(PrintOptions{copies, fromSheet, toSheet, firstPageNumber, pageNumberStyle,
                               fileNameMarkStyle, secondFileMark, copyClassStamp, drawPaper != 0,
                               background != 0});
}

// Overrides the path TakeRequest took from the request. An empty parameter clears it, and
// WriteBackParameterFile then writes nothing.
void QelEditView::SetOutsideCaller(int mode, bool flag, const char* parameter, int options,
                                   int imageCount, const std::vector<std::string>& lines) {
  outsideMode = mode;
  outsideFlag = flag;
  parameterPath = EditViewRequest::Text(parameter);
  SetOutsideOptions(options, imageCount, lines);
}

// The options and the count are replaced by each call, but the lines are appended, so repeated
// calls gather their lines.
void QelEditView::SetOutsideOptions(int options, int imageCount,
                                    const std::vector<std::string>& lines) {
  outsideOptions = options;
  signImageCount = imageCount;
  signImageLines.insert(signImageLines.end(), lines.begin(), lines.end());
}

// Name and data file are taken together or not at all; a call with either one empty leaves an
// earlier request standing.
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

// The caller must pass at least six entries: the 6 in an array parameter is not enforced by the
// language.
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

// Runs before a document is read, so these values serve new documents, and FinishConstruction can
// replace the print and seal settings with those of a loaded one.
void QelEditView::ApplyDefaultFormat() {
  // -1 means that no English font is fixed; the index is passed on only when the footnote settings
  // fix one.
  const int fixedEnglish = GetFootnoteFixFontEng() ? GetFootnoteFontEngIndex() : -1;
  Insertion().TakeDefaults(defaultFormat, fixedEnglish);
  printSettings.pageNumberStyle = defaultFormat.pageNumberStyle;
  printSettings.fileNameMarkStyle = defaultFormat.fileNameMark;
  printSettings.copyClassStamp = defaultFormat.copyMark;
  sealFlag = defaultFormat.printAttachments ? 1 : 0;
  // The straddle seal needs the user's image to print with.
  const SignatureSettings* signature = EditorHost::Current().GetSignature();
  straddleSeal =
      defaultFormat.printSeamSeal && signature != nullptr && signature->straddle != nullptr;
}

void QelEditView::ReadMailProgramFlags() {
  LoadMailSettings();
  hasAddressBook = HasAddressBookProgram();
  hasSendProgram = HasSendProgram();
  char directory[kPathSize];
  GetSendDirectory(directory);
  // One buffer serves both directories, so the first result is copied out before the next call
  // overwrites it.
  sendDirectory = directory;
  GetSignDirectory(directory);
  signDirectory = directory;
}

// The base class goes first because both the caption and the closing need the window to exist.
void QelEditView::SetupWindow() {
  ContentEditView::SetupWindow();
  if (opened) {
    // The caption stands as written: on this system a lower-cased path names another file.
    EditorHost::Current().SetChildCaption(*this, GetWindowText().c_str());
  } else {
    CloseView();
  }
}

// Runs in the constructor before the document is loaded, so these calls may only register
// handlers, not use the document's content. The page and paper commands are bound directly; the
// other groups register their own, and a new group needs its call here to be reached.
void QelEditView::Find() {
  Responses.AddCommand(cmd::kChangePapers, [this] { CmChangePapers(cmd::kChangePapers); });
  Responses.AddCommand(cmd::kInsertPages, [this] { CmInsertPages(); });
  Responses.AddCommand(cmd::kEditPaper, [this] { CmEditPaper(); });
  Responses.AddCommand(cmd::kChangePapersPlain, [this] { CmChangePapersPlain(); });
  Responses.AddCommand(cmd::kPreviousPage, [this] { CmPreviousPage(); });
  Responses.AddCommand(cmd::kNextPage, [this] { CmNextPage(); });
  Responses.AddCommand(cmd::kGoToPage, [this] { CmGotoPage(); });
  FindZoomCommands();
  FindEditingCommands();
  FindDictionaryCommands();
  Responses.AddMessage(kActivateMessage, [this](const platform::TMessage&) { EvActivate(); });
  FindMouseCommands();
  FindUndoCommands();
  FindFormatCommands();
  FindBlockCommands();
  FindConvertCommands();
  FindDocumentConvertCommands();
  FindSaveCommands();
  FindTimerCommands();
  FindInsertCommands();
  FindSettingsCommands();
  FindPersonnelCommands();
  FindFileCommands();
  FindPrintCommands();
  FindDispatchCommands();
  FindExchangeCommands();
  FindCommandEnablers();
}

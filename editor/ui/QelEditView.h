// The document view: one document shown page by page in an MDI child and edited there. The
// view owns its document for the whole life of the window. It stands on the page view
// (zoom, scrolling, rulers, cursor box, page output) and reaches the program around it only
// through EditorHost.
//
// The members are grouped by concern; each group names the file that holds its bodies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "docfile/QELFileData.h"
#include "editor/EditViewRequest.h"
#include "editor/InsertionAttributes.h"
#include "editor/ViewSettings.h"
#include "editor/ui/PrintWindow.h"
#include "text/DefaultTextFormat.h"

class BaseTextStream;
class DictionFile;
class FrameText;
class GDI;
class GroupGraph;
class ImageData;
class LineText;
class LinkTextStream;
class OleObject;
class Puller;
class TableFrame;
class UndoList;
class ZVFile;

class QelEditView : public PrintWindow {
 public:
  // Open modes.
  static constexpr int kModeNormal = 0;
  static constexpr int kModeViewOnly = 2;    ///< the opener's read-only choice, or a print run
  static constexpr int kModeReadOnly = 3;    ///< read-only file or an exchange-failure list
  static constexpr int kModePrintClose = 4;  ///< print, then close (4 and 5)
  static constexpr int kModePrintClose2 = 5;
  static constexpr int kModeClose = 6;       ///< close after the set-up
  static constexpr int kModeSignImages = 8;  ///< outside caller's hand-over with signatures
  static constexpr int kModeHandOver = 9;    ///< outside caller's hand-over, closes at once
  // Editing modes (command ids).
  static constexpr int kTextEditing = 1501;
  static constexpr int kMoveObject = 1820;
  // Caret stream kinds.
  static constexpr int kFieldStream = 2400;
  static constexpr int kCellStream = 2401;
  static constexpr int kLineStream = 2402;
  // Timers.
  static constexpr int kViewTimer = 1112;
  static constexpr int kBackupTimer = 2010;
  // Status panes.
  static constexpr int kPagePane = 1;
  static constexpr int kInsertPane = 4;

  // ======================================================================================
  // Construction and request data (QelEditViewConstruction.cpp)
  // ======================================================================================
 public:
  /// Builds the view and loads or creates its document. A view whose construction gave up
  /// stays not opened and closes itself in SetupWindow.
  QelEditView(platform::TWindow* parent, const EditViewRequest& request);
  /// Writes the settings the view keeps up to date back, releases what it holds.
  ~QelEditView() override;

  /// The outside caller's print options; -1 keeps the current value of the four that allow
  /// it. The view's print settings are then stored into the document.
  void SetPrintOptions(int printRun, int pageNumberStyle, int firstPageNumber,
                       int fileNameMarkStyle, int copyClassStamp, int drawPaper, int backPrint,
                       int printCopy, int printMultiName, int noVariableText);
  /// The outside caller's request: mode, flag, parameter file, options and signature images;
  /// the request lines are appended to the view's list.
  void SetOutsideCaller(int mode, bool flag, const char* parameterPath, int options,
                        int signImageCount, const std::vector<std::string>& requestLines);
  void SetOutsideOptions(int options, int signImageCount,
                         const std::vector<std::string>& requestLines);
  /// Copied only when both are non-empty.
  void SetDefaultFieldRequest(const char* fieldName, const char* dataFile);
  void SetDirectories(const char* transferInfoPath, const char* secondPath);
  /// Six issuing words, 19 bytes each at most.
  void SetIssueWords(const char* const words[6]);
  /// Null `documentId` clears the id.
  void SetExternalReference(bool odmaInUse, const char* documentId, bool flag);
  void SetFieldText(const char* fieldName, const char* text);
  /// The view-default text format into the insertion attributes and three print settings,
  /// the seal and straddle-seal flags.
  void ApplyDefaultFormat();
  /// Reloads the mail program's settings: whether the address book and the send program
  /// exist.
  void ReadMailProgramFlags();
  /// The base set-up; the caption of the MDI child for an opened view, else a close.
  void SetupWindow() override;

  QELFileData& GetDocument() { return document; }
  const ViewSettings& GetSettings() const { return settings; }
  const EditViewRequest& GetRequest() const { return request; }
  const InsertionAttributes& GetInsertionAttributes() const { return insertion; }
  int GetOpenMode() const { return openMode; }
  bool IsOpened() const { return opened; }
  bool IsNewDocument() const { return newDocument; }
  bool IsSetupDone() const { return setupDone; }
  bool IsModified() const { return modified; }
  const std::string& GetDocumentPath() const { return documentPath; }

 private:
  /// The view's commands and messages into the response table, before the page view's.
  void Find();
  /// Construction step by step.
  void ConstructLoad();

  // --- what the view holds ---
  QELFileData document;
  EditViewRequest request;  ///< the opener's values, directory lists made absolute
  ViewSettings settings;
  DefaultTextFormat defaultFormat;
  QELFileData::PrintSettings printSettings;

  // File identity.
  std::string documentPath;
  std::string titleText;
  int openFileType = 0;
  int saveBackType = 0;
  std::string parameterPath;
  std::string paperListPath;
  bool odmaInUse = false;
  std::string odmaDocumentId;
  bool odmaFlag = false;

  // Request data beyond the opener's values.
  std::string sendDirectory;
  std::string signDirectory;
  bool hasAddressBook = false;
  bool hasSendProgram = false;
  std::string defaultFieldName;
  std::string defaultFieldData;
  std::string transferInfoPath;
  std::string secondTransferPath;
  std::string issueWords[6];
  int outsideMode = 0;
  bool outsideFlag = false;
  int outsideOptions = 0;
  int signImageCount = 0;
  std::vector<std::string> signImageLines;
  bool backPrint = false;
  bool printCopy = false;
  bool printMultiName = false;
  bool noVariableText = false;

  // Open mode and life flags.
  int openMode = kModeNormal;
  int savedOpenMode = kModeNormal;
  bool opened = false;
  bool newDocument = true;
  bool setupDone = false;
  bool modified = false;
  bool changesInBackup = false;
  bool printRunning = false;
  bool electronicExchange = false;
  bool embedFonts = false;

  // Owned helpers.
  UndoList* undoList = nullptr;
  DictionFile* dictionFile = nullptr;
  bool dictionSaveNow = false;

  // Outside text editor.
  bool outAtEditor = false;
  bool outsideSingleField = false;
  std::string outsideFieldName;
  std::string outsideTempPath;

  // ======================================================================================
  // Set-up (QelEditViewSetup.cpp)
  // ======================================================================================
 public:
  /// Finishes an opened view: papers, agency and default fields, dates, presets, timers,
  /// the exchange attributes, an outside caller's default field and signature images; then
  /// prints and closes or stays open as the open mode asks. Called once by the opener.
  void SetupNewDocument();
  /// The outside caller's signature images onto their pages.
  void PlaceSignImages();

 private:
  /// The papers and records of a special new-document kind; false gives up construction.
  bool SetupDocumentKind(int kind);
  /// Type and papers of an XML exchange file before its import.
  void SetupXmlDocumentKind(const char* path);

  // ======================================================================================
  // Papers and pages (QelEditViewPapers.cpp)
  // ======================================================================================
 public:
  /// The papers and inserted papers; true when the view keeps running.
  bool LoadPapers(bool quiet, bool rebind);
  /// The paper dialog loop; true when papers were chosen and loaded.
  bool ChoosePapers(bool isNew);
  /// The inserted-paper dialog loop; true when chosen and loaded.
  bool ChooseInsertPapers();
  int GetPageCountShown();
  void GotoPage(int page, bool recount);
  void ShowPageNumber();
  void RefreshPageNumber();
  /// 1126, or 0 from the constructor.
  void CmChangePapers(int commandId);
  void CmChangePapersPlain();  ///< 1129
  void CmInsertPages();        ///< 1127
  void CmEditPaper();          ///< 1128
  int GetCurrentPage() const { return currentPage; }
  int GetCurrentSheet() const { return currentSheet; }
  bool IsDrawingEnabled() const { return drawingEnabled; }

 private:
  static constexpr int kChangePapers = 1126;
  /// What the paper dialog works on, in the buffers its runner fills.
  struct PaperChoice {
    char directories[QELFileData::kDocumentPathSize] = {};
    char papers[3][QELFileData::kTextSize] = {};  ///< first (or template), next, last
    std::int32_t type = 0;
    std::int32_t nature = 0;
    std::int32_t attributes = 0;
    std::int32_t pageMode = 0;
    bool templateFlag = false;
    bool changePassword = false;
    char newPassword[QELFileData::kPasswordTyped + 1] = {};  ///< empty removes it
  };
  /// Whether every paper in use is loaded already.
  bool PapersLoaded();
  /// The user code the papers' access check compares: the user's date text.
  const char* PaperUserCode() const;
  /// After a failed load: the notice, then the dialog (the inserted papers' or the basic
  /// ones') until papers load or the user gives up. False when the view closes.
  bool RecoverPapers(bool quiet, const char* notice, bool insertedPapers);
  /// Closes the view, first saving or backing up edits. False when the user cancelled the
  /// save question and the view stays.
  bool GiveUpPapers(bool quiet);
  /// The closing question about unsaved edits; false for Cancel and for a failed save.
  bool SaveBeforeGivingUp();
  /// Writes the timed backup (<base>.qe@) and marks the changes as held there.
  bool SaveTimedBackup();
  bool TimedBackupPath(char* path) const;
  void ResumeDrawing();
  PaperChoice CurrentPaperChoice(bool isNew);
  /// The dialog's type and nature are written when they differ from the choice's.
  void ApplyPaperChoice(const PaperChoice& choice, int type, int nature);
  /// 1129: the field texts written out and read back in the default format, everything
  /// else of the document kept. False when it stopped before changing anything.
  bool RebuildFieldTexts();
  [[nodiscard]] bool WriteFieldTexts(const char* path);

  int currentPage = 1;
  int currentSheet = 1;
  int pagesShown = 0;
  int pageCountLastShown = 0;
  bool drawingEnabled = true;

  // ======================================================================================
  // Drawing (QelEditViewDraw.cpp)
  // ======================================================================================
 public:
  /// One page into any drawing interface: the screen, the recorder or the printer.
  void Draw(GDI& gdi) override;
  /// A text laid out in a frame's inner rectangle and format, or with only a line
  /// alignment without a frame; null with error 1 posted when out of memory. The caller's.
  FrameText* DrawFieldFrame(TableFrame* frame, const char* text, int lineAlignment);
  void DrawStraddleSeal(int page, GDI& gdi, int dx, int dy);

 private:
  // Straddle seal.
  bool straddleSeal = false;
  bool straddleHeaderImage = false;
  int straddleFirstPage = 0;
  int straddleLastPage = 0;
  std::uint8_t sealFlag = 0;
  // Print pass.
  int printCopyClass = 0;
  int printingPage = 0;

  // ======================================================================================
  // Title, status and activation (QelEditViewTitle.cpp)
  // ======================================================================================
 public:
  /// The document's internal name, the caption of the view and its MDI child, the title.
  void SetTitle(const char* name);
  void ShowStatus(int pane, const char* text);
  /// The text of a command's menu item, empty without an application.
  void GetMenuText(int commandId, char* out, int size);
  void EvActivate();
  void Activated() override;
  const std::string& GetTitleText() const { return titleText; }

  // ======================================================================================
  // Caret (QelEditViewCaret.cpp)
  // ======================================================================================
 public:
  void SetCaretStream(BaseTextStream* stream, int kind);
  void TakePendingSelection();
  void HideSelections();
  void ShowCaret(bool scroll);
  /// Keeps the caret off generated words; moveKind 0 none, 1 line end, 2 line start.
  void SkipGeneratedText(std::int32_t previousIndex, int moveKind);
  void TakeStreamFormat(BaseTextStream* stream);
  void TakeWordFormat();
  void RefreshInsertFormat();
  /// A new frame text with the insertion attributes; false with error 1 when out of memory.
  bool NewFrameText(TableFrame* frame, FrameText*& stream);
  bool NewLineText(GroupGraph* figure, LineText*& text);
  void ApplyScaleViewRate();
  void StartTextEditing();
  void SyncDictionaryField();
  BaseTextStream* GetCaretStream() const { return caretStream; }
  int GetCaretKind() const { return caretKind; }
  std::int32_t GetCaretIndex() const { return caretIndex; }

 private:
  int currentMode = kTextEditing;
  BaseTextStream* caretStream = nullptr;
  int caretKind = 0;
  std::int32_t caretIndex = 0;
  TableFrame* currentFrame = nullptr;
  BaseTextStream* pendingStream = nullptr;
  int pendingKind = 0;
  TableFrame* pendingFrame = nullptr;
  InsertionAttributes insertion;
  bool insertMode = true;
  std::string lastFieldName;
  // Pending objects and the drag tracker, owned.
  ImageData* pendingImage = nullptr;
  ZVFile* pendingGraphFile = nullptr;
  OleObject* pendingOle = nullptr;
  Puller* puller = nullptr;

  // ======================================================================================
  // Navigation and zoom (QelEditViewNavigation.cpp)
  // ======================================================================================
 public:
  void PageUp(bool byKey);
  void PageDown(bool byKey);
  void CmPreviousPage();  ///< 1580
  void CmNextPage();      ///< 1581
  void CmGotoPage();      ///< 1582
  void CmActualSize();    ///< 2081
  /// 2083..2085.
  void CmZoomFactor(int commandId);
  void CmWholePage();  ///< 2090
  /// Multi-address printing: the next recipient; false when there is none.
  bool MergeNextRecipient();
  void EndPrintSession();

 private:
  /// The part of the page the window shows, in page units.
  ViewRect VisiblePart() const;
  int PageHeight() const;
  void ScrollToTop(int top);
  /// The last page navigation reaches; 0 while unknown.
  int NavigationLimit();
  /// Before the page changes: the selections hidden (unless the old key habits keep them).
  void LeavePage();
  /// The caret's field, or null when the caret is in no document field.
  LinkTextStream* CaretField() const;
  /// The caret to the first word of its field on the current page; without one, text
  /// editing ends.
  void FollowCaretToPage();

  bool multiAddressPrinting = false;

  // ======================================================================================
  // Members that later work completes (QelEditViewLater.cpp): their least bodies here.
  // ======================================================================================
 public:
  /// Stores the mode.
  void SetMode(int mode);
  int GetMode() const { return currentMode; }
  /// Drops the caret.
  void EndTextEditing();
  /// The caret stream's name; empty when the caret is in no field.
  std::string GetCaretFieldName() const;
  void MarkEmptyFieldFrames();
  void RefreshOleObjects();
  void SyncFontBoxes();
  void SyncSizeBox();
  void PrintAndDispatch();
  void WriteCommendationText();
  void WriteAppointmentText(bool proposal);
  bool CanClose() override;
  void TimerExpired(int id) override;
};

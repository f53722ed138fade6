// The document view: one document shown page by page in an MDI child and edited there. The
// view owns its document for the whole life of the window. It stands on the page view
// (zoom, scrolling, rulers, cursor box, page output) and reaches the program around it only
// through EditorHost.
//
// The members are grouped by concern; each group names the file that holds its bodies.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/KeyCode.h"
#include "docfile/QELFileData.h"
#include "editor/CommandIds.h"
#include "editor/DocumentUndoPages.h"
#include "editor/EditViewRequest.h"
#include "editor/FieldPageWords.h"
#include "editor/InsertionAttributes.h"
#include "editor/PrintOptions.h"
#include "editor/PrintPass.h"
#include "editor/PrintRunState.h"
#include "editor/RepeatRecord.h"
#include "editor/ViewSettings.h"
#include "editor/ui/ContentEditView.h"
#include "text/DefaultTextFormat.h"

namespace platform {
class TMenu;
}

class BakFramedata;
class BaseGraph;
class BaseTableHVLine;
class DocData;
class BaseTextStream;
class ConnectGraph;
class CostomObj;
class CostomObjList;
class DictionFile;
class FrameText;
class GDI;
class GroupGraph;
class ImageData;
class LineText;
class LinkTextStream;
class Object;
class OleObject;
class PercentageWindow;
class QRNPaper;
struct GeneralOutsideValues;
struct SignImageRequest;
class Puller;
class Table;
class TableDLine;
class TableHLine;
class TableVLine;
class TableFrame;
class UndoList;
class ZVFile;

class QelEditView : public ContentEditView {
 public:
  // Open modes beyond the shared ones.
  static constexpr int kModeSignImages = 8;  ///< outside caller's hand-over with signatures
  static constexpr int kModeHandOver = 9;    ///< outside caller's hand-over, closes at once
  // Status panes.
  static constexpr int kPagePane = 1;

  // ======================================================================================
  // Construction and request data (QelEditViewConstruction.cpp)
  // ======================================================================================
 public:
  /// Builds the view and loads or creates its document. A view whose construction gave up
  /// stays not opened and closes itself in SetupWindow.
  QelEditView(platform::TWindow* parent, const EditViewRequest& request);
  /// Writes the settings the view keeps up to date back, releases what it holds.
  ~QelEditView() override;

  /// The outside caller's or the print-option dialog's print request; its kKeep values
  /// keep the current first page number and styles. The view's print settings are then
  /// stored into the document.
  void SetPrintOptions(const PrintOptions& options);
  /// The same request as ten values in PrintOptions' order (0 or 1 for the last two).
  void SetPrintOptions(int copies, int fromSheet, int toSheet, int firstPageNumber,
                       int pageNumberStyle, int fileNameMarkStyle, int secondFileMarkStyle,
                       int copyClassStamp, int drawPaper, int background);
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
  void ApplyDefaultFormat() override;
  /// Reloads the mail program's settings: whether the address book and the send program
  /// exist.
  void ReadMailProgramFlags();
  /// The base set-up; the caption of the MDI child for an opened view, else a close.
  void SetupWindow() override;

  QELFileData& GetDocument() { return document; }
  const ViewSettings& GetSettings() const { return settings; }
  const EditViewRequest& GetRequest() const { return request; }
  int GetOpenMode() const { return openMode; }
  bool IsOpened() const { return opened; }
  bool IsNewDocument() const { return newDocument; }
  bool IsSetupDone() const { return setupDone; }
  bool IsModified() const { return modified; }
  const std::string& GetDocumentPath() const { return documentPath; }
  /// The file type the view read its file as (DocFileType); a save as a document file makes
  /// it that of a document.
  int GetOpenFileType() const { return openFileType; }
  const std::vector<std::string>& GetSignImageLines() const { return signImageLines; }
  /// The field an outside caller's data file goes into; empty without one.
  const std::string& GetDefaultFieldRequest() const { return defaultFieldName; }
  bool HasStraddleSeal() const { return straddleSeal; }

 private:
  /// The view's commands and messages into the response table, before the page view's.
  void Find();
  // Construction, step by step.
  void LoadDefaultFormat();
  void ApplySettings();
  void TakeRequest();
  /// The document's paths, agency and kind; false when a new-document kind gave up.
  bool PrepareDocument();
  /// Loads or imports the source; false, after showing the error, when that failed.
  bool LoadDocument();
  void ImportSource();
  /// Papers the imported file left undefined become those of its document type.
  void ReplaceUndefinedPapers();
  /// After an import of `type` into the document: the fields a plain-text import filled
  /// (those holding text now and not in `filledBefore`) are kept for WarnUnplacedImport.
  void NoteImportedFields(int type, const std::vector<std::string>& filledBefore);
  /// Once papers are loaded: the fields a plain-text import filled that no paper shows are
  /// named to the clerk, before anything is saved.
  void WarnUnplacedImport();
  void FinishConstruction();
  void TakeStraddleSeal();
  /// The papers of the pages shown take the request's printer, when the table has it.
  void AssignPrinter();
  void FillPersonnelBody();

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
  /// Whether Save may write over the file at the document path in the save-back type: the
  /// view did not read it, or read it in that type, whose writer writes that format whole.
  bool documentPathWritable = true;
  std::string parameterPath;
  std::string paperListPath;
  bool odmaInUse = false;
  std::string odmaDocumentId;
  bool odmaFlag = false;

  /// The fields the plain-text import filled, until the papers show whether they have a
  /// place.
  std::vector<std::string> importedTextFields;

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
  DictionFile* dictionFile = nullptr;
  bool dictionSaveNow = false;
  /// Where the dictionary file was looked for, and its title (1121 chooses another).
  std::string dictionDirectory;
  std::string dictionTitle;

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
  /// The record dialog of a personnel kind (4 to 7); false when it was cancelled.
  bool EditPersonnelRecords(int kind);
  /// The papers the catalogue gives the document type; empty for those it does not name.
  static void CataloguePapers(int type, std::string& first, std::string& continuation,
                              std::string& last);
  /// Type and papers of an XML exchange file before its import.
  void SetupXmlDocumentKind(const char* path);
  /// The papers of a document read from an exchange file whose reader puts each text where
  /// the papers give it (EDI, OFM), before the reading.
  void PreparePapersForImport();
  /// A field as it was before a dialog wrote it.
  struct FieldBefore {
    bool existed = false;
    std::string text;
  };
  FieldBefore TakeFieldBefore(const char* name);
  void PutFieldBack(const char* name, const FieldBefore& before);
  // The set-up, step by step.
  /// A draft ("稿") becomes a letter with the letter's papers when AutoTrans asks for it.
  void ReplaceDraftType();
  /// Agency, its address and the default field texts, each only into an empty field.
  void FillNewDocumentFields();
  void StartTimers();
  /// The issuing agency and today's date and time into their fields when empty.
  void FillAgencyAndToday();
  /// Empty fields take the texts printed in their cells of the first two pages' papers.
  void FillPresetTexts();
  void FillPresetTexts(QRNPaper& paper);
  /// The text a field's cell prints; empty when it holds only blanks.
  static std::string PresetText(TableFrame& cell);
  void RefreshLayout();
  /// Print and close, close, or the outside caller's default field and signature images.
  void FinishByOpenMode();
  void TakeExchangeSettings();
  /// Whether a new document asks for its exchange settings: no source file, no personnel
  /// kind, and [ZVQEL] ElectricTrans on (its default).
  bool AsksExchangeSettings();
  /// The outside caller's data file into its field as tagged text.
  void ReadDefaultField();
  void CloseView() override;
  // Signature images.
  /// The host field an embedded field flows in; null for a field of its own.
  LinkTextStream* HostOfField(const char* name);
  void PlaceSignImage(const SignImageRequest& sign, int format);
  /// Where the image of w by h goes, with the current page moved to its page.
  void SignImagePosition(const SignImageRequest& sign, int w, int h, int& x, int& y);
  void PlaceAfterText(LinkTextStream& host, std::int32_t marker, const std::string& id, int w,
                      int& x, int& y);
  void PlaceOnReceiver(int w, int h, int pageWidth, int pageHeight, int& x, int& y);
  void DeleteSignImageFile(const std::string& path);
  static bool SettingBool(const char* key, bool fallback);

 public:
  bool IsCloseRequested() const { return closeRequested; }

 private:
  bool closeRequested = false;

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
  static constexpr int kChangePapers = cmd::kChangePapers;
  /// What the paper dialog works on, in the buffers its runner fills.
  struct PaperChoice {
    char directories[QELFileData::kDocumentPathSize] = {};
    char papers[3][QELFileData::kTextSize] = {};  ///< first (or template), next, last
    std::int32_t type = 0;    ///< -1: the catalogue lacks the document's own, `ownType`
    std::int32_t nature = 0;  ///< -1: the catalogue lacks the document's own, `ownNature`
    std::string ownType;
    std::string ownNature;
    std::int32_t attributes = 0;
    std::int32_t pageMode = 0;
    bool templateFlag = false;
    bool changePassword = false;
    char newPassword[QELFileData::kPasswordTyped + 1] = {};  ///< empty removes it
  };
  /// The user code the papers' access check compares: the user's date text.
  const char* PaperUserCode() const;
  /// Whether the document names a first paper or a template ("未定義" names none).
  bool NamesFirstPaper();
  /// After a failed load: the loader's error and the notice (neither when the notice is
  /// null), then the dialog (the inserted papers' or the basic ones') until papers load or
  /// the user gives up. False when the view closes.
  bool RecoverPapers(bool quiet, const char* notice, bool insertedPapers);
  /// Closes the view, first saving or backing up edits. False when the user cancelled the
  /// save question and the view stays.
  bool GiveUpPapers(bool quiet);
  /// The closing question about unsaved edits; false for Cancel and for a failed save.
  bool SaveBeforeGivingUp();
  /// Writes the timed backup (<base>.qe@) and marks the changes as held there.
  bool SaveTimedBackup();
  void ResumeDrawing();
  PaperChoice CurrentPaperChoice(bool isNew);
  /// The dialog's type is written when it differs from the choice's; its nature when either
  /// differs, or for a document read from a file. A type or nature the catalogue lacks (-1)
  /// is never written: the document keeps its own.
  void ApplyPaperChoice(const PaperChoice& choice, int type, int nature);
  /// 1129: the field texts written out and read back in the default format, everything
  /// else of the document kept. False when it stopped before changing anything.
  bool RebuildFieldTexts();
  [[nodiscard]] bool WriteFieldTexts(const char* path);

 protected:
  /// The current page's content and the document's font table.
  DocData* GetPageContent() override;
  FontData* GetContentFonts() const override;

 private:
  int currentPage = 1;
  int currentSheet = 1;
  /// The caret field's words on the current page after its last layout for typing.
  FieldPageWords fieldPageWords;
  int pagesShown = 0;
  int pageCountLastShown = 0;
  bool drawingEnabled = true;

  // ======================================================================================
  // Drawing (QelEditViewDraw.cpp)
  // ======================================================================================
 public:
  /// One page into any drawing interface: the screen, the recorder or the printer.
  void Draw(GDI& gdi) override;
  /// The pieces of the straddle seal that the printed page `page` shows, moved by the
  /// printer offsets; nothing on screen.
  void DrawStraddleSeal(int page, GDI& gdi, int dx, int dy);
  /// The print routine's account of the pass it runs; Draw reads it.
  PrintPass& GetPrintPass() { return printPass; }
  /// A document the print routine prints in place of the view's own (its distribution
  /// list), not owned; null draws the view's document again.
  void SetDistributionList(QELFileData* list) { runState.listDocument = list; }
  /// The straddle seal on or off over the pages first..last (kept in the document).
  void SetStraddleSeal(bool on, int first, int last);
  bool IsStraddleSealOn() const { return straddleSeal; }

 private:
  /// The look of a mark on a paper without a frame of its own.
  struct MarkLook {
    int direction = 0;   ///< of the frame text: 0 across, 2 upright
    int size = 0;        ///< every character; 0 keeps the default
    bool stamp = false;  ///< red, in the first Kai face
  };
  void DrawDocumentPage(GDI& gdi);
  /// Layers, paper, field tints on screen, fields and the office in its frames.
  void DrawPageContent(GDI& gdi, QRNPaper* paper, int page, bool screen, bool withPaper, int dx,
                       int dy);
  void DrawDistributionList(GDI& gdi);
  /// The page's paper, or the last paper for the last page when the print pass asks.
  QRNPaper* PaperToDraw(int page, bool forPrint);
  void PrintOffsetOf(QRNPaper& paper, int& dx, int& dy);
  platform::Rect PrintableAreaOf(QRNPaper& paper);
  void DrawAgencyFrames(GDI& gdi, QRNPaper& paper, int page, int dx, int dy);
  void DrawEditingAids(GDI& gdi);
  void DrawPrintMarks(GDI& gdi, QRNPaper& paper, int page, int sheet, int dx, int dy);
  /// A preview shown as the printer gets the page (PreviewsAsPrinted).
  bool IsPreviewAsPrinted() const;
  /// The printable area of the paper's printer as a frame.
  void FramePrintableArea(GDI& gdi, QRNPaper& paper);
  void DrawPageNumber(GDI& gdi, QRNPaper& paper, int sheet, int dx, int dy);
  void DrawCopyClassStamp(GDI& gdi, QRNPaper& paper, int dx, int dy);
  void DrawFileMarks(GDI& gdi, QRNPaper& paper, int dx, int dy);
  std::string FirstFileMarkText(int style);
  void DrawFileMark(GDI& gdi, QRNPaper& paper, const char* frameName, int lineAlignment, int style,
                    const std::string& text, const platform::Rect& loose, int dx, int dy);
  void DrawLooseMark(GDI& gdi, const platform::Rect& rect, const std::string& text,
                     int lineAlignment, const MarkLook& look, bool barcode, int dx, int dy);
  /// A Code 39 barcode when asked and drawable, else the text laid out.
  void LayOutAndDraw(GDI& gdi, FrameText& text, bool barcode, int dx, int dy);
  /// The document's seal image, else the user's (which the document then keeps).
  ImageData* StraddleSealImage();

 protected:
  /// A program's own marks on a printed or previewed page, after the view's; none here.
  virtual void DrawProgramMarks(GDI& /*gdi*/, QRNPaper& /*paper*/, int /*page*/, int /*dx*/,
                                int /*dy*/) {}
  /// The text in each frame of the paper's list `frameName`; false when there is no list.
  bool DrawInFrames(GDI& gdi, QRNPaper& paper, const char* frameName, const std::string& text,
                    int lineAlignment, bool barcode, int dx, int dy);

 private:
  // Straddle seal.
  bool straddleSeal = false;
  bool straddleHeaderImage = false;
  int straddleFirstPage = 0;
  int straddleLastPage = 0;
  std::uint8_t sealFlag = 0;
  // Print pass.
  PrintPass printPass;

  // ======================================================================================
  // Title, status and activation (QelEditViewTitle.cpp)
  // ======================================================================================
 public:
  /// The timer that takes the outside editor's file back, a tenth of a second after
  /// activation found it changed.
  static constexpr int kOutsideEditTimer = 2350;
  static constexpr int kOutsideEditDelay = 10;
  /// The main frame's menu while a document view is active: editor kind 1, menu 20110.
  static constexpr int kEditorMenuKind = 1;
  static constexpr int kEditorMenu = 20110;

  /// The document's internal name, the caption of the view and its MDI child, the title:
  /// the name when given, else the path's file name; a document without a path takes the
  /// next number of the program run. The path shows as written.
  void SetTitle(const char* name);
  void EvActivate();
  /// The frame's menu and the insert pane, the mode again; then, for an opened and set-up
  /// view, paper files changed on disk, the outside editor's file, the phrase picker, the
  /// symbol palette, the tool bar's boxes and the objects of the page.
  void Activated() override;
  const std::string& GetTitleText() const { return titleText; }

 private:
  /// "插入" or "覆蓋" into the insert pane.
  /// Papers of a document without a template that changed on disk are reloaded and the
  /// document laid out again; false when the view gave up its papers and closes.
  bool TakePaperChanges();
  /// Starts the outside editor's timer when its file was written since it was last seen.
  void CheckOutsideEditorFile();

  /// The outside editor's file as last seen; the hand-out records it when the file goes
  /// out, the take-back when it comes back.
  std::int32_t outsideFileDate = 0;  ///< packed as GetFileDateTime packs it
  std::int32_t outsideFileTime = 0;

  // ======================================================================================
  // Caret (QelEditViewCaret.cpp)
  // ======================================================================================
 public:
  /// The phrase picker follows the caret's field: its dictionary's group, shown or closed.
  void SyncDictionaryField() override;
  /// The dictionary name of the main field of that name; false for an empty name.
  bool GetFieldDictionaryName(const std::string& fieldName, std::string& out);
  /// The caret's field laid out whole, so that what reads the document next sees every
  /// page of it as typed; nothing without a caret in a field.
  void UpdateCaretField();

 private:
  // The caret in fields.
  void LeaveFieldText() override;
  void FieldPageRange(BaseTextStream* field, std::int32_t& first, std::int32_t& last) override;
  CaretStreamShape CaretShape() const override;
  void PlaceFieldCaret() override;
  /// The page number follows the caret.
  void CaretShown() override;
  bool IsSingleStreamEdit() const override;
  /// The symbol palette again when it was open, the start zoom.
  void PrepareTextEditing() override;
  int GetScaleViewRate() const override { return settings.scaleViewRate; }

  std::string lastFieldName;             ///< the caret's field as last seen
  BakFramedata* historyField = nullptr;  ///< the history entry of the caret's field

  // ======================================================================================
  // Navigation and zoom (QelEditViewNavigation.cpp)
  // ======================================================================================
 public:
  void PageUp(bool byKey);
  void PageDown(bool byKey);
  void CmPreviousPage();  ///< 1580
  void CmNextPage();      ///< 1581
  void CmGotoPage();      ///< 1582
  void EndPrintSession();

 private:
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
  // Mouse (QelEditViewMouse.cpp; the dispatch is the page-content view's)
  // ======================================================================================
 public:
  /// Enters a mode (a command id) and shows it in the status bar.
  void SetMode(int mode) override;
  /// Print preview moves the page's data instead of editing it.
  void SetPrintPreview(bool on) { printPreview = on; }
  bool IsPrintPreview() const { return printPreview; }

 protected:
  bool IsViewMode(int /*mode*/) const override { return true; }
  void PressText(int px, int py, unsigned keyFlags) override;
  void LeaveTextEditing() override { EndTextEditing(); }
  void EndEditingWithoutText() override;
  bool IsBackgroundEdit() const override { return document.IsBackgroundEdit(); }
  /// Empty cells go from every page's tables.
  void DeleteEmptyCells() override;
  void ReleaseText(int x, int y, bool withTracker, bool& textMoved) override;
  void DoubleClickOther(bool& textMoved, bool& contentChanged) override;
  bool ContextMenuAllowed() override;
  const DefaultTextFormat& GetDefaultFormat() const override { return defaultFormat; }
  DocData* GetOrAddPageContent() override;
  std::uint32_t FlashPause() const override { return 50; }

 private:
  bool printPreview = false;

  // ======================================================================================
  // Text clicks (QelEditViewTextClick.cpp; the click itself is the page-content view's)
  // ======================================================================================
 public:
  /// Lays the current text out again after the mouse moved some of it.
  void RelayoutAfterTextMove() override;
  /// The empty marks of every field's frames on every paper.
  void MarkEmptyFieldFrames();
  /// The same for one field, repainting the frames that changed.
  void MarkEmptyFieldFramesOf(LinkTextStream* stream);

 private:
  /// The field flowing through the paper's frame at the point.
  bool ClickFieldFrame(int x, int y, int act, bool& insideBlock, bool& done) override;
  /// The papers whose frames carry empty marks, in their order.
  std::vector<QRNPaper*> MarkedPapers();

  // ======================================================================================
  // Keys and typing (QelEditViewKeys.cpp)
  // ======================================================================================
 public:
  // Notifications of the tool windows.
  /// The field-history viewer restores.
  static constexpr int kNotifyHistory = cmd::kFieldHistoryRestore;

  /// A key: the caret's text edited, the caret moved, or a character typed at the caret.
  void KeyInput(int character, KeyCode keyCode) override;
  void Notify(int code, const char* text) override;
  /// In a field with embedded fields: the caret to the previous or next embedded field's
  /// text; false when there is none that way.
  bool JumpEmbeddedField(KeyCode keyCode);
  /// The name of the field the caret edits: the sub-field's in background edit or in a
  /// field with embedded fields; empty when the caret is in no field.
  std::string GetCaretFieldName() const;
  /// The text mode's status shows the caret's field name.
  bool CaretStatusName(std::string& name) const override;
  bool IsLocked() const override { return openMode != kModeNormal; }
  /// Whether the exchange-refused characters are still asked about.
  bool IsExchangeAsked() const { return electronicExchange; }
  /// The question follows the document's exchange category again (electronic: asked).
  void RecheckExchangeAsk();

 private:
  KeyResult KeyWithoutCaret(KeyCode keyCode);
  /// Yes/No/Cancel over an exchange-refused character; true only for Yes, which makes the
  /// document a paper-exchange one.
  bool AcceptRefusedCharacter(int character);
  void RestoreHistoryEntry(const char* text);
  // What the shared typing path asks of the document view.
  bool IsOutlineField() const override;
  TypingRules GetTypingRules() const override;
  bool SetAddWordUndo(bool on) override;
  int GetFootnoteConvention() const override;
  void MarkModified() override { modified = true; }
  /// Esc ends text editing, and a multi-address print session.
  void EscapeKey() override;
  bool AcceptTypedCharacter(int character) override;
  void PageKey(bool down) override;
  KeyResult JumpToNeighbourField(KeyCode keyCode) override;
  bool CaretInSubFields() const override;
  void LayOutFieldText() override;

  bool cursorChanged = false;  ///< a mode left another pointer shape to restore on a key

  // ======================================================================================
  // Starting and ending editing (QelEditViewEditing.cpp)
  // ======================================================================================
 public:
  static constexpr int kEndTextEditing = cmd::kEndTextEditing;
  static constexpr int kChangeField = cmd::kChangeField;
  static constexpr int kRenameVariableField = cmd::kRenameVariableField;

  void CmEditText();  ///< 1501
  void StartEditingFirstField();
  /// Editing in the current page's first field, the caret `offset` words after the header
  /// of `name` in background edit.
  void StartEditingAt(const char* name, std::int32_t offset);
  /// Drops the caret, remembering the field and the caret's offset in its editable run;
  /// with zoomBack the whole page is shown again when editing zoomed in.
  void EndTextEditing(bool zoomBack = false);
  void CmEndTextEditing();  ///< 1599 and Esc
  void CmChangeField();     ///< 1530
  void GotoField(const char* name);
  void CmRenameVariableField();  ///< 1522
  static constexpr int kAddToDictionary = cmd::kAddToDictionary;
  static constexpr int kToggleDictionInput = cmd::kToggleDictionaryInput;
  static constexpr int kChooseFieldDictionary = cmd::kSwitchDictionary;
  static constexpr int kEditDictionary = cmd::kEditDictionary;
  static constexpr int kPhraseInput = cmd::kPhraseInput;
  /// 1560: another dictionary of the open file for the current text.
  void CmChooseFieldDictionary();
  /// 1561: the current text's dictionary (made when missing) in the phrase editor.
  void CmEditDictionary();
  /// 2021: phrases chosen from the dictionary files, inserted at the caret joined by "、".
  void CmPhraseInput();
  void CmToggleDictionInput();  ///< 2020
  /// Whether the dictionary file must be written back.
  bool IsDictionaryChanged() const { return dictionSaveNow; }
  const std::string& GetRememberedField() const { return rememberedField; }
  std::int32_t GetRememberedOffset() const { return rememberedOffset; }

 private:
  /// The caret's offset from the start of its editable run.
  std::int32_t CaretRunOffset();
  /// The tail of every end of editing, once the caret holds no text: the cursor box and the
  /// palette go, the empty cells but `keptCell` and every selection, the picker follows.
  void LeaveWithoutText(bool zoomBack, TableFrame* keptCell);
  /// Finds the variable-field marker around the caret: first is its "[", last its "]".
  /// The commands of keys and editing into the response table.
  void FindEditingCommands();
  /// The phrase-dictionary commands 1560 and 1561.
  void FindDictionaryCommands();
  // What adding the block to a dictionary asks of the document view.
  DictionFile* GetDictionFile() const override { return dictionFile; }
  /// The caret field's dictionary, else the view's current one.
  bool BlockDictionaryName(std::string& name) override;
  void NoteDictionaryChanged() override { dictionSaveNow = true; }
  /// The dictionary of the current text: in a field the caret field's, else the stream's own;
  /// in a cell or line text the view's current one.
  std::string CurrentDictionaryName();
  bool FindVariableMarker(std::int32_t& first, std::int32_t& last, std::string& name);
  void ApplyMarkerFormat(const std::string& style, bool hadMarker, std::int32_t markerFirst);
  void ResumeInEmbedded(LinkTextStream* host, const std::string& name, std::int32_t offset,
                        bool& found);

  std::string rememberedField;
  std::int32_t rememberedOffset = 0;
  bool backgroundWhenEnded = false;

  // ======================================================================================
  // Command table and enablers (QelEditViewCommands.cpp)
  // ======================================================================================
 public:
  /// The facts of the view, its document and the run that the enablers decide on, as they
  /// stand now.
  struct EnableSnapshot MakeEnableSnapshot();

 private:
  /// The enablers of every command of the view into the response table.
  void FindCommandEnablers();
  /// Every command's enabler: the rule of its command over the view's state, the check mark
  /// of a choice or toggle, then the outside caller's mask.
  void CeCommand(platform::TCommandEnabler& enabler);

  // ======================================================================================
  // Undo and redo (ContentEditViewUndo.cpp): the document's pages, fields and page images
  // (QelEditViewUndo.cpp)
  // ======================================================================================
 protected:
  UndoPageSource& GetUndoPages() override { return undoPages; }
  int GetUndoPage() const override { return currentPage; }
  /// Out-of-sight pages' images to disk when TempSaveImage is on.
  void ReleaseHiddenPageImages() override;
  std::string CaretFieldName() const override;
  bool PlaceCaretInField(const std::string& name) override;
  void ClearContentSelections() override;
  /// Empty fields' frames marked again.
  void AfterUndoStep() override;

 private:
  DocumentUndoPages undoPages{document};

  // ======================================================================================
  // Blocks (QelEditViewBlocks.cpp; the commands are the page-content view's)
  // ======================================================================================
 private:
  /// Field texts keep their item numbers in the outline fields.
  bool KeepsItemNumbers(int kind, BaseTextStream* text) const override;
  /// A field the block left is laid out whole.
  void LayOutFieldSource(BaseTextStream* field) override;
  /// Embedded fields follow a moved block.
  void AfterBlockMove() override;
  void CorrectPastedBrackets() override;

  // ======================================================================================
  // Conversions over the whole document (QelEditViewConvert.cpp)
  // ======================================================================================
 private:
  /// 1574 and 1575 into the response table.
  void FindDocumentConvertCommands();
  /// Every current field and, outside background edit, the document layer's texts.
  bool ConvertWholeContent(unsigned command, int first, int second) override;
  /// The document laid out again and its page count shown.
  void WholeContentConverted() override;

  // ======================================================================================
  // Saving (QelEditViewSave.cpp)
  // ======================================================================================
 public:
  static constexpr int kFileSave = cmd::kFileSave;
  static constexpr int kFileSaveAs = cmd::kFileSaveAs;
  static constexpr int kFileSaveXml = cmd::kFileSaveXml;

  void CmFileSave();  ///< 1112
  /// Saves under the present name (and writes an imported document's format back); a
  /// document without a path goes to Save As. True when the document was written.
  bool PerformSave();
  void CmFileSaveAs();   ///< 1113
  void CmFileSaveXml();  ///< 1118
  /// The save dialog of the setting's kind over the format list: directory, file name (with
  /// the format's extension), internal name and type in and out, and the path the dialog
  /// asked about (MayReplace). False when the view is not in open mode 0 or the user
  /// cancelled.
  bool ChooseSaveFile(std::string& directory, std::string& fileName, std::string& internalName,
                      int& type, bool internalAllowed, std::string& askedPath);
  /// The document to <directory>/<file name> in `type`, an existing file that is not the
  /// view's replaced only when the dialog or the clerk was asked about that name; true on
  /// success, the error shown otherwise.
  bool WriteAs(const char* directory, const char* fileName, const char* internalName, int type,
               const std::string& askedPath);
  /// The document in the system's own format to `path`, the file replaced only after a
  /// sound write; the error stays pending on failure.
  [[nodiscard]] bool SaveTo(const char* path) override;
  /// For an outside caller, the document in its save-back type to "zvxdoc.bak" in the
  /// temporary directory.
  void WriteXmlBackup();
  /// The kind-and-nature dialog over the document; false for Cancel or a failed write.
  bool AskDocumentKind();
  bool IsChangedInBackup() const { return changesInBackup; }
  bool HasOutsideCaller() const { return outsideMode != 0; }

 private:
  /// The save commands into the response table.
  void FindSaveCommands();
  /// What Save As offers first: the format the view saves back, the XML exchange file, or
  /// the document file Save writes beside the file the view was opened from.
  enum class SaveAsOffer { kSaveBackType, kXml, kDocumentBeside };
  /// Save As, or the XML Save As; true when the document was written.
  bool SaveAs(SaveAsOffer offer);
  /// The directory, file name and internal name Save As proposes; `beside`: the document
  /// file Save writes beside the opened file.
  void ProposeSaveName(bool xml, bool beside, std::string& directory, std::string& fileName,
                       std::string& internalName);
  /// The first line of the subject (else the description) field, 80 bytes at most.
  std::string DefaultInternalName();
  /// After a sound Save As: the new file becomes the view's when the type asks for it; the
  /// XML Save As keeps the type the document was opened as.
  void AdoptSavedFile(int type, const std::string& path, const std::string& internalName,
                      bool keepOpenType);
  void RememberSaveDirectory(int type, const std::string& directory);
  /// An electronically exchanged document holding multi-line layout is refused, said so.
  bool RefusesExchange();
  /// Every table drops its empty cells but the one being edited.
  void DropEmptyCells();
  /// The timed backup of `target`, and the one a document without a path took, deleted.
  void RemoveTimedBackups(const std::string& target);
  /// Whether the document path names a file the view read and Save may not write over; taken
  /// once, before the import.
  bool DocumentPathReadOnly() const;
  /// The document file Save writes: the document path itself for a document or template
  /// that may be written there, else the same path with the extension "qel".
  std::string SaveTarget() const;
  /// Whether Save writes the document back to the document path in the save-back type.
  bool ExportsBack() const;
  /// Whether the document came from a file of another format that Save leaves alone, so that
  /// the document file it writes is not yet the view's own (the clerk's open, not a
  /// caller's request, whose hand-back names that file as it is).
  bool SavesBesideOpenedFile() const;
  /// The first Save of such a document: its document file, or Save As when a file of that
  /// name is there already; the file written becomes the view's.
  bool SaveBesideOpenedFile();
  /// Whether Save's document file `target`, beside the file the clerk opened, is there and
  /// not the view's (the view did not write it): Save leaves it to Save As, which asks.
  bool TargetIsOthers(const std::string& target) const;
  /// The view's own file in `type`, which Save writes anyway: no question before it is
  /// replaced. Empty when the view has none.
  std::string OwnFileIn(int type) const;
  /// Whether a file of `type` written at `path` may put what goes beside it: the recipient
  /// name list beside an XML exchange file (`<base>.lst`) is replaced only when this view
  /// wrote it, a caller's request writes it as asked, or the clerk agrees, asked by its name.
  bool MayWriteBeside(int type, const std::string& path);
  /// Notes what a file of `type` written at `path` put beside it as the view's own.
  void NoteWrittenBeside(int type, const std::string& path);
  /// The writing part of Save: previous version, backup copy, the document file `target`,
  /// the format written back when `exportBack`; flags cleared on success.
  bool WriteSave(const std::string& target, bool exportBack);

  // ======================================================================================
  // Closing and the hand-back to outside callers (QelEditViewClose.cpp)
  // ======================================================================================
 public:
  /// Whether the window may close: saves, asks or hands back as the caller wants.
  bool CanClose() override;
  /// The paper list (".ppf") and then the caller's parameter file, each replaced whole;
  /// false when nothing or not all was written, and for a document that has no file.
  bool WriteBackParameterFile();

 private:
  bool CloseWithAutoSave();
  bool CloseForOutsideCaller();
  bool CloseForUser();
  /// The full paths of the forms the document's papers use, in the paper list's order.
  std::vector<std::string> PaperFilePaths();

  // ======================================================================================
  // Timers, timed backup and the outside editor (QelEditViewTimers.cpp)
  // ======================================================================================
 public:
  static constexpr int kExternalEdit = cmd::kExternalEdit;

  void TimerExpired(int id) override;
  /// 1531: the text to the outside editor, or background edit on and off without one.
  void CmExternalEdit();
  /// Writes the timed backup when the document has changes it does not hold yet; true
  /// when it was written.
  bool WriteTimedBackup();
  /// Where the timed backup goes: beside the document, or for a document without a path a
  /// name of the document directory that no file had, taken once for the view's life.
  std::string TimedBackupFile();
  bool IsOutAtEditor() const { return outAtEditor; }
  const std::string& GetOutsideTempPath() const { return outsideTempPath; }

 private:
  /// The outside-editor command into the response table.
  void FindTimerCommands();
  /// Timer 2350: the outside editor's file read back into the document.
  void TakeBackOutsideText();
  /// The text written to the outside editor's file and the editor started.
  bool HandOutText();
  void LeaveBackgroundEdit();
  void EnterBackgroundEdit();
  /// Where the caret is, as a field name and an offset the background stream finds again;
  /// false when there is no such place to go to.
  bool CaretPlaceForBackground(std::string& name, std::int32_t& offset);
  /// The background stream's table widened to the window's visible right edge.
  void WidenBackgroundPaper();

  std::string newDocumentBackup;  ///< the timed backup of a document without a path
  /// The document file Save wrote beside the exchange file it writes back: the view's own.
  std::string besideWritten;
  /// The recipient name list the view's last XML exchange file put beside it.
  std::string recipientListWritten;

  // ======================================================================================
  // Inserting (the commands are the page-content view's) and the typing room
  // (QelEditViewInsert.cpp)
  // ======================================================================================
 public:
  void CmSendToTypingRoom();  ///< 1744

 protected:
  std::string ContentDirectory() const override { return DocumentDirectory(); }
  /// The seal also goes in while an outside caller hands the document over for signing.
  bool MaySeal() const override;
  /// The seal's and the signature's use logged with the document's name and the user.
  void SealUsed() override;
  void SignatureUsed() override;

 private:
  /// The insert commands and the typing room into the response table.
  void FindInsertCommands();
  /// The document's directory; empty without a path.
  std::string DocumentDirectory() const;
  bool SaveBeforeSending();
  /// The document written to the target without the private bit.
  void SendUnprotectedCopy(const std::string& target);

  // ======================================================================================
  // Settings, document information and page content (QelEditViewSettings.cpp)
  // ======================================================================================
 public:
  static constexpr int kClearAllPageContent = cmd::kClearAllPageContent;
  static constexpr int kClearPageContent = cmd::kClearPageContent;

  /// 2010: the general settings, written and applied.
  void CmGeneralSettings();
  /// 2011: the special settings, written and applied.
  void CmSpecialSettings();
  void CmDocumentInfoSettings();  ///< 2012
  void CmAttachments();           ///< 1145
  void CmInterpellationXml();     ///< 1146
  void CmAboutDocument();         ///< 2221
  /// 1920: the tables and figures of every page deleted, in one undo step.
  void CmClearAllPageContent();
  /// 1921: those of the current page.
  void CmClearPageContent();

 private:
  /// The settings commands into the response table.
  void FindSettingsCommands();
  // What the shared settings commands ask of the document view.
  void SetCodeConventions(int footnote, int display) override;
  StringList& GetKeywordList() override;
  StringList& GetReaderList() override;
  bool IsPrivateContent() const override;
  int GetDisplayConvention() const override;
  /// The timed backup, rulers, grid, cross-hair, undo levels and two-page printing follow
  /// the settings.
  void ApplyGeneralSettings();
  /// The general settings' keys; the print units only while no page waits in the queue.
  void WriteGeneralSettings(const GeneralOutsideValues& outside, char oldLogicUnit);

  // ======================================================================================
  // Personnel orders (QelEditViewPersonnel.cpp)
  // ======================================================================================
 public:
  static constexpr int kCommendationOrder = cmd::kCommendationOrder;
  static constexpr int kCommendationProposal = cmd::kCommendationProposal;
  static constexpr int kAppointmentOrder = cmd::kAppointmentOrder;
  static constexpr int kAppointmentProposal = cmd::kAppointmentProposal;

  /// The body field "本文" written anew from the document's commendation records, as an
  /// order or as a proposal letter; nothing without records.
  void WriteCommendationText(bool proposal);
  /// The same from the appointment records.
  void WriteAppointmentText(bool proposal);
  /// 1832..1835: the records through their editor, the body written anew on OK.
  void CmPersonnelRecords(int commandId);

 private:
  /// The personnel-order commands into the response table.
  void FindPersonnelCommands();
  /// The lines into "本文" between the pull and the push of the embedded fields, then the
  /// whole document laid out again from page 1.
  void WriteBodyLines(const std::vector<struct PersonnelLine>& lines);

  // ======================================================================================
  // Import, HTML, dictionary, printer and document information (QelEditViewFileCommands.cpp)
  // ======================================================================================
 public:
  static constexpr int kReadExchangeFile = cmd::kReadExchangeFile;
  static constexpr int kSavePageHtml = cmd::kSavePageHtml;
  static constexpr int kSaveHtml = cmd::kSaveHtml;
  static constexpr int kChooseDictionary = cmd::kChooseDictionaryFile;
  static constexpr int kPrinterSetup = cmd::kPrinterSetup;
  static constexpr int kPrint = cmd::kPrint;

  /// 1114: a text or exchange file read into the open document, in one undo step.
  void CmReadExchangeFile();
  void CmSavePageHtml();  ///< 1116: the current page as HTML
  void CmSaveHtml();      ///< 1117: the whole document as HTML
  /// 1121: another phrase dictionary; the open one is written back first when changed.
  void CmChooseDictionary();
  /// 1130: the printer of each paper; the document is modified when the dialog says so.
  void CmPrinterSetup();
  void CmPrint();  ///< 1131
  /// The document-information dialog (behind 2012): type, nature, attributes, password.
  void CmDocumentInfo();

 private:
  /// The file commands into the response table.
  void FindFileCommands();
  /// 1116 and 1117: the question, the file, then `page` (0: every page) written.
  void SaveHtml(bool currentPageOnly);
  /// The HTML file chosen, the reverse of the other file dialogs, and the path the dialog
  /// asked about (MayReplace); false on Cancel.
  bool ChooseHtmlFile(std::string& path, std::string& title, std::string& askedPath);
  /// Where the file dialogs start: the document's directory, else the first document
  /// directory.
  std::string StartDirectory() const;

  // ======================================================================================
  // Printing from the view (QelEditViewPrint.cpp)
  // ======================================================================================
 public:
  /// Mode 0 prints the document once per recipient and copy as the options say (asked in
  /// dialog 228 unless an outside caller's request gave them), then the recipient list and
  /// the copies by holder, or, while a preview is shown, prints the shown page. Mode 1
  /// dispatches electronically (dialog 276): the package into the send directory, paper for
  /// the units that receive paper.
  void PrintAndDispatch(int mode = 0);
  /// The outside caller's output: type (0 printer, 1 and 2 page images, 3 document files,
  /// 4 none), the file type or image format, the file path and the image resolution.
  void SetPrintOutput(int outputType, int fileType, const char* fileName, int imageDpi);
  /// The run's options and where it stands; the options may be set before a run.
  PrintRunState& GetPrintRun() { return runState; }
  /// The progress window of the run; null outside a run and in a preview.
  PercentageWindow* GetPrintProgress() const { return printProgress; }

 private:
  /// The print commands into the response table.
  void FindPrintCommands();
  /// The options, from the dialog or the request, adjusted and stored; false ends the
  /// print before it starts.
  bool ChoosePrintOptions(int mode);

 protected:
  /// The run's options from dialog 228 (or the program's own); false on Cancel.
  virtual bool RunPrintOptionDialog(int sheetCount, bool sealImage, int mode);
  /// The target field and the recipient lists (dialogs 277 and 260), then the string
  /// variables' values (dialog 236); false ends the print before it starts.
  virtual bool ChooseRecipients();
  /// Whether a preview draws the page as the printer gets it: the marks, the printer's
  /// offsets and paper size, and the printable area framed; the document program's preview
  /// shows the merged document as on screen.
  virtual bool PreviewsAsPrinted() const { return false; }

 private:
  bool ChooseTargetField();
  bool ChooseStringVariables();
  /// Mode 0 after the start: each recipient printed (or written), then the recipient list
  /// and the prints by named holder.
  void PrintEachRecipient();
  void PrintForHolders(int recipient);
  /// The copy of recipient `recipient` to its output: its document file, or its pages and
  /// attachments; false stops the run.
  bool OutputRecipient(int recipient);
  /// Every attachment to the printing system; a failure is said.
  void PrintAttachments();
  /// The run's recipient text file ("＠郵寄內容" and its lines); a file that cannot be
  /// made is said.
  void WriteMailContentFile();
  /// The directory, name and format of page images and their resolution; false on Cancel.
  bool ChooseImageOutput();
  /// The document or exchange file written per recipient; false on Cancel.
  bool ChooseDocumentOutput();
  void AdjustPrintOptions();
  /// The straddle seal as chosen: on with its sheets, or off with the document's image.
  void StoreSealChoice();
  /// Comment runs ("%...%") of the body of a document of kind 2 or 3 are not printed.
  bool HideBodyComments();
  void StartPrintRun(int mode);
  /// What the run tells the file printer of the document and of who is there.
  platform::PrintFileContext PrintFileContextOfRun() const;
  /// The preview's print: the shown page once.
  void PrintShownPage();
  /// The print passes of recipient `recipient`: its pages to the printer or page images.
  void PrintRecipientPages(int recipient);
  bool PrintPlannedPage(const struct PlannedPage& at, int pass, int recipient, int& image,
                        bool& printedOne);
  /// The document file of recipient `recipient`; false stops the run.
  bool WriteRecipientDocument(int recipient);
  bool MayWritePageImage(const std::string& path);
  /// Writes the document to directory/name as `type` with `title` as its internal name for
  /// the file alone; the file replaces an older one only once it is whole.
  bool WriteDocumentAs(const std::string& directory, const std::string& name,
                       const std::string& title, int type);
  /// Ends an open print document; a document that did not reach the printer fails the run.
  bool EndPrintChecked();
  /// The sheets of each page shown, in page order.
  std::vector<int> SheetsOfPages();
  /// The paper and printer settings of a page (the last paper for the last page when the
  /// last page fit on it).
  PageSettings PrintSettingsOfPage(int page);
  void ShowProgressText(const char* text);

  PrintRunState runState;
  PercentageWindow* printProgress = nullptr;
  /// The run's page loop is working: an activation or Esc in between cannot end the run.
  bool printLoopRunning = false;
  /// The file printer's one document of the run is open: the recipients' copies and the
  /// list all go into it.
  bool fileRunDocument = false;
  int secondFileMarkStyle = 0;
  /// The fields the run changed for printing, each with its saved copy.
  std::vector<LinkTextStream*> savedForPrint;

  // ======================================================================================
  // Electronic dispatch (QelEditViewDispatch.cpp)
  // ======================================================================================
 public:
  static constexpr int kElectronicDispatch = cmd::kElectronicDispatch;

  void CmElectronicDispatch();  ///< 1133
  /// The unit records of the dispatch run in progress (dialog 265 corrects them); null
  /// outside one.
  CostomObjList* GetDispatchUnits() { return dispatchUnits; }
  /// The package of `plan` into the send directory; false (said) leaves no file of it. The
  /// dispatch benchmark times this step alone against the converter's package.
  bool WriteDispatchPackage(const struct DispatchPlan& plan);
  /// Whether the outside caller asked for the names of the dispatch's files: its packages
  /// then go into the temporary directory, never the send queue, and no recipient list
  /// prints.
  bool KeepsCallerFileList() const { return !request.callerFileList.empty(); }

 private:
  /// The dispatch commands into the response table.
  void FindDispatchCommands();
  /// Before the options: refuses a document not exchanged, and finishes a posting on the
  /// bulletin board; false when the run goes no further.
  bool PrepareDispatch();
  /// The bulletin board's document, XML file and list; without recipients or paper.
  void WriteBulletinPackage();
  /// After the start: unit records, their transfer methods, the package, the paper.
  void RunDispatch();
  /// One record per recipient line, filled from the address book where it knows the name,
  /// into dispatchUnits; with `progress` the names are shown as they are looked up.
  void BuildDispatchUnits(bool progress = true);
  /// The package's directory and base name; false, said, when the issue number could name
  /// a file elsewhere or the directory does not exist.
  bool DispatchPackagePlace(std::string& directory, std::string& base);
  /// The document saved as a package's own document file (distribution kind 0).
  bool SavePackageDocument(const std::string& path);
  /// The paper copies of the units that receive paper, then the list.
  void PrintDispatchPaper();

  /// A whole package's files (their paths) added to the caller's list, which is then written
  /// out whole; nothing without the caller's list.
  void TellCaller(const std::vector<std::string>& paths);

  /// The run's records, which live as long as RunDispatch.
  CostomObjList* dispatchUnits = nullptr;
  std::vector<std::string> callerFiles;

  // ======================================================================================
  // Exchange: the package on close, the roster command and the hand-over
  // (QelEditViewExchange.cpp)
  // ======================================================================================
 public:
  /// Closing an exchange file (save-back type 12) that came with a transfer-information
  /// file: the package beside the document; without that file a plain save. False, said,
  /// when nothing whole was written.
  bool WriteExchangePackage();
  static constexpr int kSaveRecipientsXml = cmd::kSaveRecipientsXml;
  /// 1115: the roster of the exchange units among the recipients (dialogs 274 and 275), printed
  /// when asked, and one XML file per unit when asked.
  void CmSaveRecipientsXml();
  static constexpr int kExchangeAttributes = cmd::kExchangeAttributes;
  static constexpr int kGroupManagement = cmd::kGroupManagement;
  void CmExchangeAttributes();  ///< 1185
  void CmGroupManagement();     ///< 2016
  /// Characters the exchange refuses, on page 1's fields: listed in a question whose Yes
  /// switches the document to paper. Always true.
  bool CheckExchangeCharacters();
  /// Fields with a line (not the first) that starts with a blank, listed in a question;
  /// true when the clerk declined to go on.
  bool CheckLineStartBlanks();
  /// No document requires exchange fields here: false, and the check always passes.
  bool IsExchangeRequired() const { return false; }
  bool CheckExchangeFields() const { return !IsExchangeRequired(); }
  /// The exchange dialog (272) over the document's settings and issuing agency; true, both
  /// stored, on OK.
  bool RunExchangeSettingsDialog();
  /// Open modes 8 and 9 on close: one folder per recipient of the stored distribution in
  /// the send directory, each with the document, its XML and EDI files, the attachments and
  /// the mail file; then the request files go and, with `startSender`, the transmission
  /// program is found. False, said, when it ended early (the unfinished folder removed).
  bool PackForTransmission(bool startSender);
  /// The outside send programs, bound to no command: chkdata.exe of the program directory
  /// started with the sender (senddata.exe, or senddat2.exe after saving a document without
  /// a path), the document's path, the unit code and the user code, each one argument; the
  /// path is published as "qeldataname" before.
  void RunSendData();
  void RunSendData2();
  /// RunSendData from an editing view; with `saveFirst` a modified document is saved before
  /// (its characters checked), and a failed save sends nothing.
  void SendDocumentData(bool saveFirst);
  /// A modified document saved, then SendDocumentData without saving again.
  void SaveAndSendDocumentData();
  /// The indents the exchange expects in the recipient, signature and issue-number fields,
  /// "中華民國" before the date, the brackets corrected; laid out and shown from page 1.
  void NormalizeExchangeLayout();

 private:
  /// The checks before a send program starts, each refusal said; true when it may start.
  bool CanSendData(const char* sender, const char* missing);
  void StartSendData(const char* sender, const char* notStarted);
  /// The save before a send program: the characters checked as 1112 does, then saved.
  bool SaveBeforeSendData();
  /// The roster's print: its entries on the paper "交換表單".
  void PrintRoster(const std::vector<std::string>& lines);
  /// One XML file per unit, named after `basePath` and the unit's number.
  void WriteUnitXmlFiles(CostomObjList& units, const std::string& basePath);
  /// One recipient's folder; false ends the hand-over.
  bool PackRecipient(const struct HandOverEntry& entry, const std::string& sendDirectory,
                     const std::string& name, PercentageWindow* progress);
  /// The exchange commands into the response table.
  void FindExchangeCommands();
  /// The names of page 1's fields and of the embedded fields.
  std::vector<std::string> PageOneFields();

  // ======================================================================================
  // Recipients and the per-recipient merge (QelEditViewRecipients.cpp, QelEditViewMerge.cpp)
  // ======================================================================================
  // The document's recipient sources are its multi-address sources (GetMultiSources: a kind
  // "文字欄", "詞庫欄", "文字檔" or "群組欄", "：", a name), and its private units, which the
  // address book does not know, its multi-address target fields (GetMultiTargetFields: name,
  // postal code and address per unit). The lists of a run live in runState.
 public:
  /// The principal and secondary lists from the recipient sources, every group expanded
  /// into its members (numbered 0 in the principal, 1 in the secondary list), confirmed in
  /// dialog 260; for a dispatch of an exchanged document also the names with and without
  /// the attachments (dialog 273). False after an error, a Cancel or with both lists empty.
  bool BuildRecipientLists(bool forDispatch);
  /// The copy holders from the field "抄件", and for stamp kind 7 the file holders from
  /// "存卷" (kept in [Origin1] as no0, no1, ...), their groups expanded; false when a
  /// holder cannot be kept.
  bool LoadCopyAndFileRecipients();
  /// After the prints, the recipient list (行文名單) on the list paper of the options, or
  /// for an exchanged document the exchange list; `units` are a dispatch's unit records.
  void PrintRecipientList(CostomObjList& units);
  /// The document's exchange list into "加印電子交換名單" and the document printed as the
  /// list.
  void PrintExchangeList(CostomObjList& units);
  /// Before each print: the previous recipient's changes undone and the next recipient
  /// merged in; false when there is none, when the run was cancelled, or when a failure
  /// ended it (finished set).
  bool MergeNextRecipient();
  /// The prints by named holder after the recipients (stamp kinds 6 and 7): the holder just
  /// printed for is used up, and the next one named on page 1; false when none is left.
  bool NextCopyListRecipient();
  /// Every field the run changed gets its text back.
  void RestoreMergedDocument();
  /// The highest string variable number in the document's fields; 0 without variables.
  int CountStringVariables();
  /// The values of the run's string-variable sources; false (shown) when a file source
  /// cannot be opened or a value cannot be kept.
  bool LoadStringVariableValues();
  /// The postal code or the address of the private unit of exactly that name; empty when
  /// there is none.
  std::string FindUnitPostcode(const std::string& name);
  std::string FindUnitAddress(const std::string& name);

 private:
  bool CollectSource(std::int32_t index, const std::string& entry, std::int32_t& principalAdded,
                     std::int32_t& secondaryAdded);
  bool AddCompanionUnits(const std::string& path);
  bool HasPrivateUnit(const std::string& name);
  void ExpandRecipientGroups(StringList& list, int number);
  void ExpandRecipientGroup(const std::string& name, const std::string& note, int number,
                            StringList& out);
  bool SplitByAttachments();
  bool LoadHolders(const char* fieldName, StringList& holders);
  /// The list document's fields from the document and the printed names; false after a
  /// warning.
  bool FillRecipientListDocument(QELFileData& list);
  /// The printed list's names, one per recipient.
  std::vector<std::string> PrintedListNames(int column);
  void AppendExchangeUnits(LinkTextStream& field, CostomObjList& units, StringList& lines,
                           bool exchange, bool& first);
  void AppendHolders(LinkTextStream& field, StringList& holders, bool& first);
  void AppendListedName(LinkTextStream& field, const std::string& name, bool attached, bool& first);
  bool ListsUnit(StringList& lines, const CostomObj& unit);
  /// The list document's pages (`pages`) to the run's output; image files are named after
  /// the output path, with "-n" from page 2 on.
  void PrintListPages(QELFileData& list, int pages, bool exchange);
  bool MergeSingleCopy();
  void PumpUnlessPreview();
  /// Shows the pending error and ends the run; false.
  bool EndMerge();
  bool MergeNextRecipientFields(LinkTextStream*& sourceField);
  /// The recipient line's name into the target field, its address and postal code into
  /// theirs, and for kind 2 into its source field (returned).
  bool MergeRecipient(const std::string& line, LinkTextStream*& sourceField);
  LinkTextStream* RecipientSourceField(int number);
  /// The field (null: nothing) saved for the end of the run and given the text; false with
  /// the error pending.
  bool ReplaceForPrint(LinkTextStream* field, const std::string& text);
  bool SaveForPrint(LinkTextStream* field);
  void CutTargetNote();
  bool MergeStringVariables(LinkTextStream* sourceField);
  bool ReplaceStringVariables(LinkTextStream& field, const std::vector<std::string>& values);
  void FinishMerge();
  void HideSignatureForPrint();
  /// A draft exchanged electronically prints its exchange attributes and attachment note;
  /// RestoreMergedDocument empties them again.
  void FillDraftDistribution();
  /// Each line of a source file, cut to `maxBytes`; false (shown) when it cannot be opened.
  bool ReadSourceLines(const std::string& path, int maxBytes,
                       const std::function<void(const std::string&)>& each);
  void EachPhrase(const std::string& dictionary,
                  const std::function<void(const std::string&)>& each);

  // ======================================================================================
  // Another page and the print preview's paper (QelEditViewRegion.cpp)
  // ======================================================================================
 protected:
  /// The current page's paper in print preview.
  QRNFileData* PrintPreviewSheet() override;
  /// The content inside the box moved to the page asked for.
  bool MoveRegionToPage(int left, int top, int right, int bottom) override;
  /// The document view's own wording of the question.
  const char* ObjectShrinkQuestion() const override;
};

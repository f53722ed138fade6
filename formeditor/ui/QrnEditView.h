// The form view: one form (用紙表格, *.qrn) shown on its page in an MDI child and edited there.
// The view owns its form for the whole life of the window. It stands on the page-content
// view it shares with the document view (the caret in cell and figure texts, the format new
// text takes, the status texts, the tool bar's boxes) and reaches the program around it only
// through EditorHost.
//
// The members are grouped by concern; each group names the file that holds its bodies.
#pragma once

#include <cstdint>
#include <string>

#include "base/StringList.h"
#include "docfile/QRNFileData.h"
#include "editor/CommandIds.h"
#include "editor/EnableSnapshot.h"
#include "editor/ui/ContentEditView.h"
#include "formeditor/FormUndoPages.h"
#include "formeditor/FormViewRequest.h"
#include "formeditor/FormViewSettings.h"
#include "text/DefaultTextFormat.h"

class DictionFile;
class PercentageWindow;

namespace platform {
class TCommandEnabler;
}

class QrnEditView : public ContentEditView {
 public:
  // Editing modes (command ids).
  static constexpr int kDrawTable = cmd::kDrawTable;
  static constexpr int kShowNames = cmd::kShowNames;  ///< text editing with the cells' field names
  static constexpr int kShowNotes = cmd::kShowNotes;  ///< with their notes
  /// The object poll's interval, in hundredths of a second.
  static constexpr int kObjectPollInterval = 1000;
  // The menu and the frame menu kind.
  static constexpr int kFormMenuKind = 2;
  static constexpr int kFormMenu = 20120;

  // ======================================================================================
  // Construction and set-up (QrnEditViewConstruction.cpp)
  // ======================================================================================
 public:
  /// Builds the view and loads its form. A form that cannot be read or that the user may
  /// not open shows its error and leaves the view not constructed; it closes in SetupWindow.
  QrnEditView(platform::TWindow* parent, const FormViewRequest& request);
  /// Stores the settings the view keeps up to date, releases the dictionary file.
  ~QrnEditView() override;

  /// The base set-up; the caption of the MDI child for a constructed view, else a close.
  void SetupWindow() override;
  /// Starts the timers; the print-and-close modes print and close, mode 6 closes.
  void Startup();
  void SetPrintCopies(int count) { copies = count; }
  /// An outside caller's print output: 0 printer, 1 and 2 image files.
  void SetPrintRequest(int outputType, int imageFormat, const char* path, int dpi);
  /// Without a document-management system the flag stays off and no document id is kept.
  void SetOdmaDocument(bool odma, const char* documentId);

  QRNFileData& GetForm() { return form; }
  const FormViewSettings& GetSettings() const { return settings; }
  int GetViewMode() const { return viewMode; }
  bool IsConstructed() const { return constructed; }
  bool IsStarted() const { return started; }
  bool IsModified() const { return modified; }
  bool IsChangedSinceSave() const { return changedSinceSave; }
  int GetCurrentMode() const { return GetMode(); }
  int GetCopies() const { return copies; }
  const std::string& GetFilePath() const { return filePath; }

 private:
  void LoadDefaultFormat();
  void ApplySettings();
  /// Loads the source and checks access; false, after showing the error, when either fails.
  bool LoadForm();
  /// The view's commands and messages into the response table, before the page view's.
  void Find();

  // --- what the view holds ---
  FormViewRequest request;  ///< the opener's values, directory lists made absolute
  FormViewSettings settings;
  DefaultTextFormat defaultFormat;
  QRNFileData form;
  std::string filePath;
  std::string displayName;
  int viewMode = kModeNormal;
  bool constructed = false;
  bool started = false;
  bool closeRequested = false;
  bool modified = false;
  bool changedSinceSave = false;  ///< a timed backup holds edits the file lacks
  bool printing = false;
  // Print requests.
  int copies = 1;
  int printFileNameOption = 0;  ///< 1 prints the file name
  int outputType = 0;
  int imageFormat = 0;
  int imageDpi = 0;
  std::string imagePath;
  // The document-management system.
  bool odmaFlag = false;
  std::string odmaDocumentId;
  // The phrase dictionary.
  DictionFile* dictionFile = nullptr;
  bool dictionChanged = false;

  // ======================================================================================
  // Caption, activation and modes (QrnEditViewTitle.cpp)
  // ======================================================================================
 public:
  /// The form's name and the caption: "[表格]" and the directory joined with the title, or
  /// "新表格:<n>" for an untitled form.
  void SetFileName(const char* title);
  const std::string& GetDisplayName() const { return displayName; }
  void Activated() override;
  /// The editing mode and its status text.
  void SetMode(int mode) override;

 private:
  void EvActivate();

  // ======================================================================================
  // Drawing (QrnEditViewDraw.cpp)
  // ======================================================================================
 public:
  void Draw(GDI& gdi) override;
  /// 0 prints no file name, 1 prints it in the cell "文案卷檔名" or below the content.
  void SetPrintFileNameOption(int option) { printFileNameOption = option; }
  int GetPrintFileNameOption() const { return printFileNameOption; }

 protected:
  DocData* GetPageContent() override { return &form; }
  FontData* GetContentFonts() const override { return form.GetFontTable(); }

 private:
  void DrawFileName(GDI& gdi, int dx, int dy);
  void PrintOffset(int& dx, int& dy) const;

  // ======================================================================================
  // Timers and the timed backup (QrnEditViewTimers.cpp)
  // ======================================================================================
 public:
  void TimerExpired(int id) override;
  /// The timed backup when the form changed; false when nothing was written.
  bool WriteTimedBackup();
  /// Where the timed backup goes: beside the file, or for an untitled form a name in the
  /// table directory that no file had, kept for the view's life.
  std::string TimedBackupFile();

 private:
  void StartTimers();
  std::string untitledBackup;

  // ======================================================================================
  // Printer setup, printing, the print preview and image output (QrnEditViewPrint.cpp)
  // ======================================================================================
 public:
  static constexpr int kPrinterSetup = cmd::kPrinterSetup;
  static constexpr int kPrint = cmd::kPrint;
  /// 1130: the printer, tray and paper of the form's paper and the printer's offsets; the
  /// form counts as changed only when its printer choice did.
  void CmPrinterSetup();
  /// 1131: in the print preview the shown page once; otherwise the print options (dialog
  /// 250, not in mode 5), then a preview, the copies on the printer or the page as an image
  /// file. True when the output went out or a preview shows it.
  bool Print();
  /// The end of a print run: the view mode back, the form's own paper after a preview; a
  /// print-and-close request closes once its pages are printed.
  void FinishPrintRun();
  bool IsPrinting() const { return printing; }
  bool IsPrintPreview() const { return printPreview; }

 protected:
  /// Called at the end of every print run.
  virtual void AfterPrint() {}
  /// Whether 1131 may start a run now (not while a tracker follows the mouse).
  virtual bool MayStartPrint() const;
  /// Whether the print options are asked (mode 5 prints without them).
  virtual bool AsksPrintOptions() const { return viewMode != kModePrintClose2; }
  /// The background choice for the run: an outside caller's run always spools here.
  virtual bool RunsInBackground(bool chosen) const;
  /// Whether the page printed from the preview is spooled.
  virtual bool PreviewPageInBackground() const { return backgroundPrint; }
  /// Whether output type `type` writes the page as an image file: here every one but the
  /// printer.
  virtual bool WritesImageOutput(int type) const;
  /// The tool the view shows while it previews and after: text editing, which moves the
  /// print offsets in the preview.
  virtual int PrintPreviewTool() const { return kTextEditing; }
  QRNFileData* PrintPreviewSheet() override { return printPreview ? &form : nullptr; }
  void CloseView() override;

 private:
  void FindPrintCommands();
  /// The question asked when the content reaches outside the printable area; true to print.
  bool ConfirmPrintBounds();
  /// Dialog 250 and, for an image without preview, the image file and its resolution;
  /// false when either was cancelled.
  bool ChoosePrintOptions();
  /// The page once to the printer with `count` copies, the preview off meanwhile.
  bool PrintPageCopies(int count, bool background, const char* progressText);
  /// The page into the chosen image file, in colour for output type 2.
  bool WritePageImage();
  void StartPrintPreview();
  /// The progress window closed unless its cancel took it down already.
  void CloseProgress();

  bool printCancelled = false;
  bool printPreviewOption = false;
  bool printPreview = false;
  bool backgroundPrint = true;
  int savedViewMode = kModeNormal;
  PercentageWindow* printProgress = nullptr;

  // ======================================================================================
  // Closing and the word count (QrnEditViewClose.cpp)
  // ======================================================================================
 public:
  /// False while printing, or when the user cancels or a save fails.
  bool CanClose() override;
  /// The request file's WORD_NO lines rewritten with the form's character count; false when
  /// nothing was written.
  bool WriteWordCount();

  // ======================================================================================
  // Saving: Save, Save As and the page as HTML (QrnEditViewSave.cpp)
  // ======================================================================================
 public:
  static constexpr int kFileSave = cmd::kFileSave;
  static constexpr int kFileSaveAs = cmd::kFileSaveAs;
  static constexpr int kSaveHtml = cmd::kSaveHtml;
  /// 1112: the form into its file (an untitled form goes to Save As), its previous version
  /// and backup copy kept as the settings ask. False, the error shown, when nothing was
  /// saved; the file, the path and the flags then stay.
  bool Save();
  /// 1113: as a form (which becomes the view's file), a graphic file or a field-indicator
  /// file (which change nothing of the view). False for Cancel or a failed write.
  bool SaveAs();
  /// 1117: the page as HTML, after the question about what HTML loses.
  void CmSaveHtml();
  /// The form to `path` without embedded fonts.
  [[nodiscard]] bool SaveTo(const char* path) override;

 private:
  void FindSaveCommands();
  /// Save's write: the previous version, the backup copy and the form file, or the form in
  /// the type it was opened from.
  bool WriteForm();
  /// Editing of field names or formulas ends before a save.
  void EndNameEditing();
  /// The form's directory, or the table directory for an untitled form (PathSize bytes).
  void StartDirectory(char* directory) const;
  /// The chosen name given its type's extension; the keywords asked of an untitled form.
  void NameSaveAsFile(int type, bool untitled, char* name, char* title);
  /// Save As's write of the chosen type; the error shown and the name restored on failure.
  bool WriteAs(int type, const std::string& path, const char* title);
  /// After a sound Save As as a form: the file becomes the view's, the flags are cleared.
  void AdoptSavedForm(const std::string& path, const char* title, bool untitled);

  // ======================================================================================
  // Cell and figure texts (QrnEditViewText.cpp)
  // ======================================================================================
 public:
  /// A key: the caret's text edited, the caret moved, or a character typed at the caret.
  void KeyInput(int character, KeyCode keyCode) override;
  static constexpr int kEndTextEditing = cmd::kEndTextEditing;
  void CmEditText();        ///< 1501
  void CmEndTextEditing();  ///< 1599 and Esc
  bool IsLocked() const override { return viewMode != kModeNormal; }

 protected:
  TypingRules GetTypingRules() const override;
  bool SetAddWordUndo(bool on) override;
  int GetFootnoteConvention() const override { return form.GetFootnoteType(); }
  void MarkModified() override { modified = true; }
  void EscapeKey() override { CmEndTextEditing(); }
  /// The symbol palette again when it was open, the start zoom of text editing.
  void PrepareTextEditing() override;
  int GetScaleViewRate() const override { return settings.scaleViewRate; }
  /// Item numbers are kept in order in cell texts.
  bool IsOutlineField() const override { return Caret().InCellText(); }
  /// "＠" before a name typed into an empty name.
  int LeadingMarkFor(int first) const override;

  // ======================================================================================
  // Names shown in the cells, the phrase picker and the tool windows' notifications
  // (QrnEditViewPicker.cpp)
  // ======================================================================================
 public:
  /// What the cells show and edit: their text (kind 0), their field name (1) or their note
  /// (2); every cell of the form is switched, and a caret's cell text becomes the cell's
  /// new text with the caret at its end.
  void SetCellTextKind(int kind);
  int GetCellTextKind() const { return cellTextKind; }
  /// The picks of the phrase picker and the symbol palette go to the caret; a field name
  /// picked into an empty name first takes its field style; the picker's dictionary
  /// switch chooses the dictionary shown.
  void Notify(int code, const char* text) override;
  /// The picker follows the caret: the user's field styles while names are shown, else the
  /// shown dictionary; closed without a caret, a dictionary, dictionary input or editing.
  void SyncDictionaryField() override;
  const std::string& GetShownDictionary() const { return settings.dictionField; }

 private:
  /// Whether the caret's text is an empty name (names shown).
  bool IsEmptyNameText() const;
  /// The chosen dictionary becomes the one shown.
  void ChooseShownDictionary();
  /// The user's field style of that name, when there is one, into the caret's empty name.
  void TakeFieldStyle(const char* name);
  /// Cells back to their own text, empty cells removed, as editing ends.
  void ShowCellTexts();

  int cellTextKind = 0;
  StringList fieldValues;  ///< the names of the user's field styles, sorted

  // ======================================================================================
  // Settings and information commands (QrnEditViewSettings.cpp)
  // ======================================================================================
 public:
  void CmGeneralSetup();  ///< 2010
  void CmTableInfo();     ///< 2013: the private flag and the password
  /// 2070: the form's paper; modified only when the form has content.
  void CmWorkingPaper();
  void CmAbout();  ///< 2222

 protected:
  void ApplyDefaultFormat() override;
  int GetDisplayConvention() const override { return form.GetDisplayType(); }
  void SetCodeConventions(int footnote, int display) override;
  StringList& GetKeywordList() override { return form.GetKeywords(); }
  StringList& GetReaderList() override { return form.GetReaders(); }
  bool IsPrivateContent() const override {
    return (form.GetAttributes() & QRNFileData::kPrivate) != 0;
  }

 private:
  void FindSettingsCommands();

  // ======================================================================================
  // Command enablers (QrnEditViewCommands.cpp)
  // ======================================================================================
 public:
  EnableSnapshot MakeEnableSnapshot();

 private:
  void FindCommandEnablers();
  void CeCommand(platform::TCommandEnabler& enabler);

  // ======================================================================================
  // The mouse, the table modes and the cell picks (QrnEditViewMouse.cpp)
  // ======================================================================================
 protected:
  mouse_mode::Row ModeRow(int mode) const override;
  bool IsViewMode(int mode) const override;
  /// A press in text editing puts the caret into the cell under it, or ends editing.
  void PressText(int px, int py, unsigned keyFlags) override;
  void LeaveTextEditing() override { CmEndTextEditing(); }
  /// Also the tail of every end of editing: the cells show their texts again.
  void EndEditingWithoutText() override;
  bool ContextMenuAllowed() override { return viewMode == kModeNormal; }
  std::vector<context_menu::Item> ContextItems(context_menu::Situation situation,
                                               context_menu::ObjectKind object,
                                               bool canPaste) const override;
  const DefaultTextFormat& GetDefaultFormat() const override { return defaultFormat; }
  /// A divided box stays flashed for half a second.
  std::uint32_t FlashPause() const override { return 500; }
  /// 1918 copies the first cell's layout to the others; the shared picks as they are.
  void CarryOutCellPick() override;
  const char* CellPickPrompt(int mode) const override;

  // ======================================================================================
  // Field naming: the field commands (QrnEditViewFields.cpp), the name and order picks and
  // the clicks of the field tools (QrnEditViewPicks.cpp)
  // ======================================================================================
 public:
  static constexpr int kClearFieldName = cmd::kClearFieldName;
  static constexpr int kFieldInfo = cmd::kFieldInfo;
  static constexpr int kSetNames = cmd::kSetNames;
  static constexpr int kSetOrders = cmd::kSetOrders;
  /// 1501, 1515, 1516: the pick modes end and the cells show their texts, names or notes;
  /// without a caret editing starts in the cell nearest the top-left of what is shown.
  void CmEditText(int command);
  void CmClearAllFieldInfo();  ///< 1511
  void CmClearAllOrders();     ///< 1512
  void CmClearFieldName();     ///< 1513: names shown, the next clicks clear a cell's name
  void CmFieldInfo();          ///< 1517: the edited cell's, else the next clicked cell's
  /// The name and formula dialog of one cell.
  void EditFieldInfo(TableFrame* cell);
  void CmPutFieldStyle();   ///< 1521: the edited cell's format as its name's field style
  void CmSetNames();        ///< 1518
  void CmSetOrders();       ///< 1519
  void CmAutoFieldNames();  ///< 1520

 protected:
  bool PreparePickedCell(TableFrame* cell) override;
  int NumberPickedCell(TableList& tables, TableFrame* cell, int next) override;
  void DoubleClickOther(bool& textMoved, bool& contentChanged) override;

 private:
  void FindFieldCommands();
  /// Editing begins in the cell nearest the top-left of the shown part of the page, else in
  /// the first figure's text; false when there is neither.
  bool StartAtFirstCell();
  /// The edited cell's text taken again after its cell changed; editing ends without one.
  void RetakeEditedText();
  /// After names, notes or orders were cleared: empty cells removed, the edited text taken
  /// again, the text tool, the page repainted.
  void AfterFieldsCleared();
  /// The right-button end of a name pick: the name asked, the picked cells named in order.
  void FinishNamePick();
  /// The double click of an order pick: the clicked cell moved to a typed order.
  bool InsertFieldNumber();
  /// The context menu's items with the name pick while names are edited.
  std::vector<context_menu::Item> WithNamePick(context_menu::Situation situation,
                                               std::vector<context_menu::Item> items) const;

  // ======================================================================================
  // The data check (QrnEditViewCheck.cpp)
  // ======================================================================================
 public:
  static constexpr int kCheckData = cmd::kCheckData;
  /// The named cells tested for what would go wrong when the form is filled in; the first
  /// problem, or that there is none, shown in the warning box.
  void CmCheckData();

  // ======================================================================================
  // Format, conversion and dictionary commands (QrnEditViewFormat.cpp)
  // ======================================================================================
 public:
  static constexpr int kSwitchDictionary = cmd::kSwitchDictionary;
  static constexpr int kEditDictionary = cmd::kEditDictionary;
  /// 1560: the dictionary the phrase picker shows, chosen from the dictionary file.
  void CmSwitchDictionary();
  /// 1561: the phrases of the shown dictionary edited.
  void CmEditDictionary();

 private:
  /// The shared format, layout and conversion commands and the dictionary commands into the
  /// response table; 1574 and 1575 stay unbound, so never enabled.
  void FindFormatAndDrawingCommands();

  // ======================================================================================
  // The form's own drawing tools (QrnEditViewShapes.cpp)
  // ======================================================================================
 public:
  static constexpr int kCombineForms = cmd::kCombineForms;
  /// Tool 1120 with the form file to combine: its bounds follow the pointer, and the
  /// release reads it in there.
  void StartCombining(const std::string& path);

 protected:
  /// A waiting element first, else tool 1120's first mouse move starts the tracker of the
  /// other form's bounds.
  bool PickUpPendingElement(int x, int y) override;
  /// The releases of 1120, 1513 and 1517, else the shared ones.
  bool FinishOtherDrag(int count, const int* xs, const int* ys, bool& contentChanged) override;

 private:
  /// The other form read in moved by the drag; false, its error shown, when it was not.
  bool CombineForm(int dx, int dy);
  /// 1513 on the pressed cell; true when it had a name.
  bool ClearPressedFieldName();
  bool RepeatCellName() override { return ClearPressedFieldName(); }

  std::string combinePath;  ///< the form 1120 combines
  // Undo and redo (ContentEditViewUndo.cpp), clearing the form (QrnEditViewUndo.cpp)
  // ======================================================================================
 public:
  static constexpr int kClearAll = cmd::kClearAllPageContent;
  /// 1920: after asking when the form holds unsaved changes, its content cleared as one undo
  /// step; the form is left unmodified.
  void CmClearAll();

 protected:
  UndoPageSource& GetUndoPages() override { return undoPages; }
  int GetUndoPage() const override { return form.GetPage(); }
  /// The marks go, and the cells show what the view shows (their names or notes).
  void ClearContentSelections() override;

 private:
  /// Undo, redo and clearing into the response table.
  void FindFormUndoCommands();
  /// The undo levels of the settings.
  void ApplyUndoLevels();

  FormUndoPages undoPages{form};
  // Blocks, search, the clipboard, the dictionary and the keypads (QrnEditViewBlocks.cpp;
  // the commands are the page-content view's)
  // ======================================================================================
 public:
  static constexpr int kDictionaryInput = cmd::kToggleDictionaryInput;
  /// 2020: dictionary input on or off, the phrase picker following.
  void CmDictionaryInput();

 protected:
  /// Cell texts keep their item numbers in order.
  bool KeepsItemNumbers(int kind, BaseTextStream* /*text*/) const override {
    return kind == kCellStream;
  }
  void CorrectPastedBrackets() override;
  DictionFile* GetDictionFile() const override { return dictionFile; }
  /// The dictionary shown.
  bool BlockDictionaryName(std::string& name) override;
  void NoteDictionaryChanged() override { dictionChanged = true; }
  bool PrepareClickedCell() override;
  /// With persistent blocks a click beside the block keeps it.
  bool KeepsBlockOnClick() const override { return settings.peii; }

 private:
  /// The block, search, clipboard, dictionary and keypad commands into the response table.
  void FindBlockBindings();

  // ======================================================================================
  // Inserts, combining another form, the dictionary file (QrnEditViewInsert.cpp; the inserts
  // and placing are the page-content view's)
  // ======================================================================================
 public:
  static constexpr int kChooseDictionaryFile = cmd::kChooseDictionaryFile;
  /// 1120: a form file chosen and its access checked; then its content follows the mouse
  /// and a click places it.
  void CmCombineTables();
  /// 1121: another phrase dictionary file.
  void CmChooseDictionaryFile();

 protected:
  /// The directory of the form's file; empty for an untitled form.
  std::string ContentDirectory() const override;

 private:
  /// The inserts, combining and the dictionary file into the response table.
  void FindInsertBindings();
  /// The form file to combine, chosen in the file dialog the settings name; false on Cancel.
  bool ChooseCombinedForm(std::string& path);
};

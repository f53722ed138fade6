// The page-content view: what the document view and the form view share of editing tables,
// figures and their texts on a page. It knows nothing of document fields, papers or page
// numbers: the page it edits and the font table its texts lay out with are asked of the view
// that derives from it.
//
// The members are grouped by concern; each group names the file that holds its bodies.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/KeyCode.h"
#include "base/ViewRect.h"
#include "editor/CaretPlace.h"
#include "editor/CommandIds.h"
#include "editor/ContentViewNames.h"
#include "editor/ContextMenuItems.h"
#include "editor/GeneratedTextSkip.h"
#include "editor/InsertionAttributes.h"
#include "editor/MouseModeTable.h"
#include "editor/MouseToolState.h"
#include "editor/PendingBlock.h"
#include "editor/PressHit.h"
#include "editor/RepeatRecord.h"
#include "editor/TypingRules.h"
#include "editor/ViewSelection.h"
#include "editor/ui/PrintWindow.h"

class BaseTextStream;
class ConnectGraph;
class ContentPicker;
class ContentStatus;
class DefaultTextFormat;
class DictionFile;
class DocData;
class FontData;
class FrameText;
class GroupGraph;
class LineText;
class Object;
class Puller;
class QRNFileData;
class StringList;
class Table;
class TableFrame;
class TableList;
class UndoController;
class UndoList;
class UndoPageSource;

class ContentEditView : public PrintWindow, public ContentViewNames {
 public:
  ContentEditView(platform::TWindow* parent, const char* title);
  ~ContentEditView() override;

  const InsertionAttributes& GetInsertionAttributes() const { return insertion; }
  /// The last repeatable modification; the format commands and the modes fill it.
  RepeatRecord& GetRepeatRecord() { return repeatRecord; }

 protected:
  /// The content of the page the view edits now; null when it has none.
  virtual DocData* GetPageContent() = 0;
  /// The font table the view's texts lay out with.
  virtual FontData* GetContentFonts() const = 0;

  /// The format new text takes, for the views that set it or lay text out in it.
  InsertionAttributes& Insertion() { return insertion; }

 private:
  // --- the edited element and the format new text takes ---
  InsertionAttributes insertion;
  RepeatRecord repeatRecord;
  CaretPlace caretPlace;      ///< where the caret stands (ContentEditViewCaret.cpp)
  PendingBlock pendingBlock;  ///< the text holding the marked block
  bool insertMode = true;     ///< insert, else overwrite typing

  // ======================================================================================
  // The caret (ContentEditViewCaret.cpp, ContentCaretSteps.cpp)
  // ======================================================================================
 public:
  /// The editing mode and its status text; each view knows its own modes.
  virtual void SetMode(int mode) = 0;
  // The caret's steps (ContentCaretSteps tells what each does).
  void SetCaretStream(BaseTextStream* stream, int kind);
  void TakePendingSelection();
  void HideSelections();
  void ShowCaret(bool scroll);
  void SkipGeneratedText(std::int32_t previousIndex, int moveKind);
  void TakeStreamFormat(BaseTextStream* stream);
  void TakeWordFormat();
  void RefreshInsertFormat();
  bool NewFrameText(TableFrame* frame, FrameText*& stream);
  bool NewLineText(GroupGraph* figure, LineText*& text);
  bool StartCellText(TableFrame* cell, bool toEnd);
  bool StartLineText(GroupGraph* figure);
  void GetEditableRange(std::int32_t index, std::int32_t& first, std::int32_t& last);
  void StartTextEditing();
  /// The phrase picker follows the caret's text.
  virtual void SyncDictionaryField() {}
  BaseTextStream* GetCaretStream() const { return caretPlace.text; }
  int GetCaretKind() const { return caretPlace.kind; }
  std::int32_t GetCaretIndex() const { return caretPlace.index; }
  void SetCaretIndex(std::int32_t index) { caretPlace.index = index; }

 protected:
  /// Where the caret stands; the derived views move it within its text through here.
  CaretPlace& Caret() { return caretPlace; }
  const CaretPlace& Caret() const { return caretPlace; }
  /// The fixed English footnote font when it is on, else -1.
  int FixedEnglishFont() const;
  /// The cell of the tables at the point; where a table has none there, one made on the four
  /// rulings around it when `make`. `found` tells whether a table was there at all.
  static TableFrame* CellAt(TableList& tables, int x, int y, bool make, bool& found);
  /// What the view does before editing begins.
  virtual void PrepareTextEditing() {}

  // Field texts, which only the document view has: what the caret does there.
  /// The caret leaves the field at the caret.
  virtual void LeaveFieldText() {}
  /// The field's words on the current page.
  virtual void FieldPageRange(BaseTextStream* /*field*/, std::int32_t& /*first*/,
                              std::int32_t& /*last*/) {}
  /// How the caret's text keeps the caret off generated words.
  virtual CaretStreamShape CaretShape() const { return CaretStreamShape::kPlain; }
  /// The field caret's page shown, its cell's format taken.
  virtual void PlaceFieldCaret() {}
  /// After the cursor box moved to the caret.
  virtual void CaretShown() {}
  /// Whether one stream fills the view (the caret scrolls by whole lines).
  virtual bool IsSingleStreamEdit() const { return false; }

 private:
  friend class ContentCaretSteps;
  // Steps other groups take too (ContentCaretSteps tells what each does).
  void InvertCellOutline(BaseTextStream* cellText);
  void VisibleRange(BaseTextStream* stream, int kind, TableFrame* frame, std::int32_t& first,
                    std::int32_t& last);
  static std::vector<bool> GeneratedFlags(BaseTextStream& stream);
  bool ClickCellText(int x, int y, bool& found);
  void PlaceCaretAtPoint(int x, int y);

  // ======================================================================================
  // Keys and typing (ContentTyping.cpp)
  // ======================================================================================
 public:
  /// A Big5/ASCII text typed at the caret as one insertion (insert mode) or character by
  /// character through the typing path (overwrite mode).
  void InsertTextAtCaret(const char* text);
  void SetInsertMode(bool on);  ///< insert (on) or overwrite mode, shown in the insert pane
  bool IsInsertMode() const { return insertMode; }
  void ShowInsertMode();
  virtual bool IsLocked() const = 0;  ///< whether the open mode keeps the text from being changed
  void AfterTextChange();  ///< the common tail of a text edit (relayout, repaint, the caret shown)
  void RefreshOleObjects();  ///< the view becomes modified when an object of the page changed

 protected:
  static constexpr KeyCode Shift(KeyCode key) { return static_cast<KeyCode>(kShiftKey | key); }
  enum class KeyResult { kNone, kMoved, kChanged, kPaged };  ///< what a key of the caret's text did
  /// The key table of the caret's text, and the common tail of a key.
  KeyResult ActOnKey(int character, KeyCode keyCode);
  void FinishKey(KeyResult result);
  void FollowCaret(std::int32_t before, int moveKind);  ///< the caret moved: picker, format follow

  // What the typing path asks of the view.
  virtual TypingRules GetTypingRules() const = 0;
  virtual bool SetAddWordUndo(bool on) = 0;       ///< undo per typed character; the former value
  virtual int GetFootnoteConvention() const = 0;  ///< the footnote code item numbers follow
  virtual void MarkModified() = 0;                ///< the view's content changed
  virtual void EscapeKey() = 0;                   ///< Esc in the caret's text
  /// Before a typed character (0: a typed text) changes the caret's text: one step per
  /// character with AddWordUndo, else one step before the first character of a run.
  virtual void RecordTypingUndo(int character);
  virtual bool AcceptTypedCharacter(int /*character*/) { return true; }  ///< false keeps it out
  /// A character the view puts in before a character or text typed at the caret, given the
  /// first typed character; 0 for none.
  virtual int LeadingMarkFor(int /*first*/) const { return 0; }
  /// Whether the caret stands in a text whose item numbers are kept in order.
  virtual bool IsOutlineField() const { return false; }
  virtual void PageKey(bool /*down*/) {}
  virtual void MarkBlockKey();  ///< Alt+C: 1701
  /// Shift with an arrow in a field.
  virtual KeyResult JumpToNeighbourField(KeyCode /*keyCode*/) { return KeyResult::kNone; }
  /// Whether the caret's field is one of several in a stream (background edit, hosts), so
  /// the picker follows each move.
  virtual bool CaretInSubFields() const { return false; }
  virtual void LayOutFieldText() {}  ///< the field at the caret laid out as far as its page

 private:
  friend class ContentTyping;  // the key table and the typing path over the caret's text
  std::unique_ptr<class ContentTyping> typing;
  class ContentTyping& Typing();

  // ======================================================================================
  // Zoom (ContentEditViewZoom.cpp)
  // ======================================================================================
 public:
  void CmActualSize();
  void CmZoomFactor(int commandId);
  void CmWholePage();
  /// The start zoom of ScaleViewRate: 0 actual size, 100 as it is, else that many percent.
  void ApplyScaleViewRate();

 protected:
  /// The zoom commands into the response table.
  void FindZoomCommands();
  /// The part of the page the window shows, in page units.
  ViewRect VisiblePart() const;
  /// The view's ScaleViewRate setting.
  virtual int GetScaleViewRate() const = 0;

  // ======================================================================================
  // The status bar's texts and the tool bar's boxes (ContentEditViewStatus.cpp,
  // ContentStatus.cpp, ContentEditViewToolBar.cpp)
  // ======================================================================================
 public:
  /// A text into a pane of the main frame's status bar.
  void ShowStatus(int pane, const char* text);
  /// The text of a command's menu item, cut at the tab and to `size`; empty without an
  /// application.
  void GetMenuText(int commandId, char* out, int size);
  /// The tool bar's font boxes and size box follow the caret's format.
  void SyncFontBoxes();
  void SyncSizeBox();

 protected:
  // The mode's status texts (ContentStatus tells what each does).
  std::string ModeStatusText(int mode);
  bool ModeStatus(int mode, std::string& text);
  void ForgetTextStatus();
  /// The name the text mode's status shows after the sizes; false shows none.
  virtual bool CaretStatusName(std::string& /*name*/) const { return false; }

 private:
  friend class ContentStatus;
  std::unique_ptr<ContentStatus> statusGroup;
  ContentStatus& Status();

  // ======================================================================================
  // The phrase picker and the symbol palette (ContentEditViewPicker.cpp, ContentPicker.cpp)
  // ======================================================================================
 public:
  bool IsPhrasePickerShown() const;

 protected:
  // The picker and the palette in the insertion fonts and the view's code conventions, and
  // whether the palette was open when editing last ended (ContentPicker tells more).
  void ShowPhrasePicker(DictionFile* file, const char* name, int mode);
  void ShowPhraseList(StringList& values);
  void ClosePhrasePicker();
  void ReopenSymbolPalette();
  bool PaletteWasOpen() const;
  void SetPaletteWasOpen(bool open);
  /// Text editing ends: the palette closes, noting whether it was open for the next start.
  void PutPaletteAway();
  /// The display code set double-byte codes are drawn through.
  virtual int GetDisplayConvention() const = 0;

 private:
  friend class ContentPicker;
  std::unique_ptr<ContentPicker> pickerGroup;
  ContentPicker& Picker();
  void OpenSymbolPalette();

  // ======================================================================================
  // Settings and information commands both views have (ContentEditViewSettings.cpp,
  // ContentSettings.cpp); mark texts (ContentEditViewDraw.cpp)
  // ======================================================================================
 public:
  void CmKeywords();
  void CmReaders();

 protected:
  /// The code conventions' commands into the response table.
  void FindConventionCommands();
  // The commands' steps (ContentSettings tells what each does).
  void EditDefaultFormat(const std::string& systemDirectory, int userIndex,
                         DefaultTextFormat& defaults);
  bool RestartBackupTimer(bool on, int minutes);
  /// The defaults into the insertion attributes, and what else the view takes of them.
  virtual void ApplyDefaultFormat() = 0;
  /// Both code conventions into the document or form.
  virtual void SetCodeConventions(int footnote, int display) = 0;
  virtual StringList& GetKeywordList() = 0;
  virtual StringList& GetReaderList() = 0;
  /// Whether the document or form is private (it has readers).
  virtual bool IsPrivateContent() const = 0;

 private:
  friend class ContentSettings;

 public:
  /// A text laid out in a frame's inner rectangle and format, or with only a line
  /// alignment without a frame; null with error 1 posted when out of memory. The caller's.
  FrameText* DrawFieldFrame(TableFrame* frame, const char* text, int lineAlignment);

  // ======================================================================================
  // The mouse: presses, releases, picks and the context menu (ContentEditViewMouse.cpp)
  // ======================================================================================
 public:
  /// Every mouse message of the page area, dispatched by the mode; x, y page-area pixels.
  void MouseInput(unsigned message, int x, int y, unsigned keyState) override;
  int GetMode() const { return tools.mode; }
  /// Ends the drag in progress without effect.
  void CancelMouseAction(int x, int y);
  /// Ends a cell pick or ruling pick and clears its numbers.
  void EndMultiSelect();
  /// Ends what the mode keeps open between its clicks (a free polygon, a shape still wanting
  /// points, a chosen region, a pick), as another mode is chosen.
  void LeaveMode();
  Puller* GetActivePuller() const { return puller; }
  /// Whether something follows the mouse: a drag, a figure drawn point by point, or an
  /// element waiting to be placed.
  bool IsTrackerActive() const;
  bool IsLinePickActive() const { return tools.linePickActive; }
  bool IsCellPickActive() const { return tools.cellPickActive; }

 protected:
  /// The commands of the modes the view knows (ModeRow) into the response table.
  void FindMouseCommands();
  void SetTracker(Puller* tracker, int x, int y);
  void DeleteTracker();
  /// The numbers a running pick has handed out so far, over the page.
  void DrawPickNumbers(GDI& gdi);
  /// What the last press selected, which the steps of its mode work on.
  ViewSelection& Selection() { return selection; }
  /// The mode, the picks and the drags of the mouse tools.
  MouseToolState& MouseTools() { return tools; }

  // What the mouse asks of the view.
  /// The row of a mode: what its press hits and starts; the modes the view does not know
  /// are inert.
  virtual mouse_mode::Row ModeRow(int mode) const { return mouse_mode::Find(mode); }
  /// Whether the mode is a command of this view (its menu item selects it).
  virtual bool IsViewMode(int mode) const = 0;
  /// The press of the text mode at the page point.
  virtual void PressText(int px, int py, unsigned keyFlags) = 0;
  /// Text editing ends before a press that works on what the text lies in.
  virtual void LeaveTextEditing() = 0;
  /// Whether the view edits the background (template) of its document.
  virtual bool IsBackgroundEdit() const { return false; }
  /// Every empty cell of the page except the edited one goes.
  virtual void DeleteEmptyCells();
  /// A waiting element starts following the pointer; false when none waits.
  virtual bool PickUpPendingElement(int x, int y);
  /// A press while a tracker runs, before the tracker moves to it.
  virtual void PressWithTracker(int x, int y);
  /// The release of the text mode: a marking or a block drag ends.
  virtual void ReleaseText(int x, int y, bool withTracker, bool& textMoved);
  /// The release of a mode that is not a table mode; true when the tracker was kept or
  /// deleted there.
  virtual bool FinishOtherDrag(int count, const int* xs, const int* ys, bool& contentChanged);
  /// A double click in a mode other than 1223.
  virtual void DoubleClickOther(bool& textMoved, bool& contentChanged);
  /// The caret's text laid out again after the mouse moved some of it.
  virtual void RelayoutAfterTextMove();
  virtual void UnmarkBlock();
  /// The free polygon finished by the right button (ContentEditViewShapeModes.cpp).
  virtual void CommitPendingGraph();
  // Cell picks of the views' own modes.
  /// A cell a pick is about to take gets what the mode needs; false refuses the press.
  virtual bool PreparePickedCell(TableFrame* /*cell*/) { return true; }
  /// Numbers a cell picked after the first (or takes its number away); the next number.
  virtual int NumberPickedCell(TableList& tables, TableFrame* cell, int next);
  /// Whether the right button opens the context menu now.
  virtual bool ContextMenuAllowed() = 0;
  /// The context menu's items in the situation.
  virtual std::vector<context_menu::Item> ContextItems(context_menu::Situation situation,
                                                       context_menu::ObjectKind object,
                                                       bool canPaste) const;

 private:
  friend class ContentMouse;  // the presses, releases and picks over the view's pieces
  friend class ContentPressHits;
  friend class ContentMouseTrackers;
  friend class ContentContextMenu;
  using PressHit = ::PressHit;
  void ClearPressSelection();
  class ContentMouse& Mouse();

  std::unique_ptr<ContentMouse> mouse;
  Puller* puller = nullptr;  ///< the drag tracker, owned
  ViewSelection selection;
  MouseToolState tools{kTextEditing};

  // ======================================================================================
  // Table modes, the repeat and cell picks (ContentEditViewTableModes/Repeat.cpp)
  // ======================================================================================
 public:
  /// Opens the undo record of `command` before the page changes; kind, flag and element as
  /// each command family needs them (ContentEditViewUndo.cpp).
  virtual void RecordUndo(unsigned command, int kind = 0, int flag = 0, Object* element = nullptr);
  /// The record applied to every element inside the box.
  void RepeatInRegion(int x1, int y1, int x2, int y2);
  /// The right-button end of a cell pick: the copy, the merge or the content copy.
  virtual void CarryOutCellPick();

 protected:
  /// The format new tables and rulings take.
  virtual const DefaultTextFormat& GetDefaultFormat() const = 0;
  /// The page content, made for a page without one; null when it cannot be had.
  virtual DocData* GetOrAddPageContent() { return GetPageContent(); }
  /// Takes back the undo record just opened for a change that was not made.
  virtual void CancelUndoRecord();
  /// How long a divided box stays flashed, in milliseconds.
  virtual std::uint32_t FlashPause() const = 0;
  /// The status prompt of a cell pick's mode.
  virtual const char* CellPickPrompt(int mode) const;
  /// The question asked before an object is shrunk to less than half its size.
  virtual const char* ObjectShrinkQuestion() const;

 private:
  friend class ContentTableModes;
  friend class ContentRepeat;
  class ContentTableModes& TableModes();  ///< the table modes' steps, made on first use
  class ContentRepeat& Repeat();          ///< the repeat's and cell picks' steps, likewise
  /// The segment of a ruling between the crossing rulings on either side of the point, into
  /// the hit's selection and segment; false for a border ruling or without both crossings.
  bool HitRulingSegment(DocData& page, int px, int py, PressHit& hit) const;
  std::unique_ptr<ContentTableModes> tableModes;
  std::unique_ptr<ContentRepeat> repeat;

  // ======================================================================================
  // Drawing, conversion and adjustment modes (ContentEditViewShapeModes.cpp,
  // ContentEditViewAdjustModes.cpp)
  // ======================================================================================
 public:
  ConnectGraph* GetPendingPolygon() const;  ///< the free polygon being drawn, or null

 private:
  friend class ContentShapeModes;
  friend class ContentAdjustModes;
  class ContentShapeModes& ShapeModes();  // "class": the feature classes are named here first
  class ContentAdjustModes& AdjustModes();
  /// The undo record a new element opens (null when none was opened), and its take-back.
  Object* OpenAddRecord(int command, int kind = 0);
  void CancelAddRecord(Object* record);
  std::unique_ptr<ContentShapeModes> shapeModes;
  std::unique_ptr<ContentAdjustModes> adjustModes;

  // ======================================================================================
  // Page and region modes (ContentEditViewRegion.cpp); the print preview's status and closing
  // a print-and-close view (ContentEditViewClose.cpp)
  // ======================================================================================
 protected:
  /// Asks the host to close the view once the message at hand is done with.
  virtual void CloseView() = 0;
  /// A print-and-close view stays until the print queue has put out its pages.
  void CloseWhenPrinted();
  /// The mode's status text while the print preview shows: the page move names the print
  /// offsets it moves, and every mode says how to leave the preview.
  static std::string PrintPreviewStatus(int mode, const std::string& text);
  /// The paper whose print offsets 1841 moves in print preview; null when not previewing.
  virtual QRNFileData* PrintPreviewSheet() { return nullptr; }
  /// 1860: the content inside the box moved to another page; false in a one-page view.
  virtual bool MoveRegionToPage(int left, int top, int right, int bottom);
  /// The bounding box of the content inside the box into `out`; false when none lies there.
  bool ContentInBox(int left, int top, int right, int bottom, int out[4]);

 private:
  friend class ContentRegionModes;
  class ContentRegionModes& RegionModes();
  /// Placing 1401, 1402, 1410 and pasted content at the release (ContentEditViewInsertPlace.cpp);
  /// false when nothing was placed, or only an object that repaints itself.
  bool PlacePendingElement(int x, int y);
  bool PlacePendingContent(int dx, int dy);
  std::unique_ptr<ContentRegionModes> regionModes;

  // ======================================================================================
  // Character and layout formats (ContentEditViewFormat.cpp)
  // ======================================================================================
 protected:
  void FindFormatCommands();  ///< the format and layout commands into the response table
 private:
  friend class ContentFormatCommands;  // the commands' bodies, made on first use
  std::unique_ptr<class ContentFormatCommands> formatCommands;
  ContentFormatCommands& FormatCommands();

  // ======================================================================================
  // Conversions, symbols and special strings (ContentEditViewConvert.cpp)
  // ======================================================================================
 public:
  void CmCorrectBrackets();  ///< 1572
  /// The punctuation of from..to takes the forms of the caret text's writing direction;
  /// the tail when something changed.
  void ConvertPunctuationRange(std::int32_t from, std::int32_t to);

 protected:
  void FindConvertCommands();  ///< the conversion commands into the response table
  /// Conversion 1571 (kind `first`), 1572 or 1573 (`first` to `second`) over the whole content
  /// without a caret text; true when anything changed. The page's tables and figures unless more.
  virtual bool ConvertWholeContent(unsigned command, int first, int second);
  virtual void WholeContentConverted() {}  ///< after a whole-content change, before the repaint
  /// The repeat of 1513 on the selected cell: its field name cleared, in a view that names
  /// cells; true when it had one.
  virtual bool RepeatCellName() { return false; }

 private:
  friend class ContentConversions;  // the commands' bodies, made on first use
  std::unique_ptr<class ContentConversions> conversions;
  ContentConversions& Conversions();

  // ======================================================================================
  // Undo and redo (ContentEditViewUndo.cpp)
  // ======================================================================================
 public:
  UndoList& GetUndoList();
  /// The undo step of the text at the caret, before it changes.
  virtual void RecordTextUndo();

 protected:
  /// The undo and redo commands into the response table.
  void FindUndoCommands();
  /// What the records are taken from and put back into.
  virtual UndoPageSource& GetUndoPages() = 0;
  /// The number of the page the records are taken on.
  virtual int GetUndoPage() const { return 0; }
  /// The images of pages out of sight may go to disk once a step is recorded or taken back.
  virtual void ReleaseHiddenPageImages() {}
  /// The name of the field at the caret; empty outside a field.
  virtual std::string CaretFieldName() const { return {}; }
  /// The caret into the field of that name; false when there is none.
  virtual bool PlaceCaretInField(const std::string& /*name*/) { return false; }
  /// The marks of every text of the content go, before the caret finds its text again.
  virtual void ClearContentSelections() = 0;
  /// The view's own follow-up of an undo or redo, before the repaint.
  virtual void AfterUndoStep() {}
  /// Text editing ends once its text has gone from under the caret (an undo or redo put
  /// other content in its place): everything leaving does that needs no text.
  virtual void EndEditingWithoutText() = 0;
  /// A key the view takes; a run of typing goes on only with the very next key.
  void CountTypedKey();

 private:
  friend class UndoController;  // records and takes back steps over the caret and the pages
  std::unique_ptr<UndoController> undo;

  // ======================================================================================
  // Text clicks, blocks, search and replace, clipboard, keypads, saves (ContentEditViewTextClick,
  // ContentEditViewBlocks, ContentEditViewSave.cpp; their steps in the friends declared below)
  // ======================================================================================
 public:
  /// Finds the text at a page point and puts the caret there; `act` 1 for a press with its
  /// display work and marking, 0 only to move the caret. True when a position was found.
  bool ClickText(int x, int y, int act, unsigned keyFlags = 0);
  bool MoveMarkedText(int dx, int dy);  ///< the current cell text's marked words by an offset
  /// After a free-layout press: the exact place of the marked words, asked; true when moved.
  bool PlaceMarkedText();
  bool IsTextDragActive() const { return tools.textDragActive; }
  int GetTextDragKind() const { return tools.textDragKind; }
  /// Marks the words from..to of the caret's text as the block, inverted where they show.
  void MarkRange(std::int32_t from, std::int32_t to);
  void CmCopyBlock();    ///< 1710
  void CmDeleteBlock();  ///< 1711
  void CmMoveBlock();    ///< 1712
  void CmPaste();        ///< 1742
  /// The block's stream (null without a block), the caret's when the block lies there.
  BaseTextStream* GetBlockStream() const { return pendingBlock.text; }
  DocData* GetPendingContent() const;  ///< pasted page content waiting for the mouse, or null
  /// The document or form in the view's own format to `path`, the file replaced only after
  /// a sound write; the error stays pending on failure.
  [[nodiscard]] virtual bool SaveTo(const char* path) = 0;

 protected:
  bool CaretInsideBlock();  ///< whether the caret stands inside its own text's marked block
  /// Release in the text mode: the marking, the free-layout move or the block drop.
  void FinishTextDrag(int x, int y, bool withTracker, bool& textMoved);
  /// The block, search, clipboard, dictionary and keypad commands into the response table.
  void FindBlockCommands();
  bool HasSearchText() const;  ///< whether a text to search for was given
  void DropPendingContent();   ///< pasted page content given up
  /// The copy of `target`, saved now under `title`, into the first backup directory under
  /// the target's file name, if a directory is set; failures cleared. It replaces an earlier
  /// copy of that file (one holding `title` or the title the target held); a file there
  /// holding another document is replaced only when the clerk agrees, and Cancel leaves out
  /// the copy.
  void WriteBackupCopy(const char* backupDirectories, const std::string& target, const char* title);
  // What a text click and the block commands ask of the view.
  /// A text of the view's own kind at the point when neither a figure's nor a cell's is
  /// there; false when none is. `done` ends the click there.
  virtual bool ClickFieldFrame(int x, int y, int act, bool& insideBlock, bool& done);
  /// The cell a click reached, whose text is now the caret's; false when it cannot be had.
  virtual bool PrepareClickedCell() { return true; }
  virtual bool KeepsBlockOnClick() const { return false; }  ///< a click beside keeps the block
  /// Whether the text of that kind keeps its item numbers in order when a block leaves it.
  virtual bool KeepsItemNumbers(int /*kind*/, BaseTextStream* /*text*/) const { return false; }
  virtual void LayOutFieldSource(BaseTextStream* /*field*/) {}  ///< after a block left a field
  virtual void AfterBlockMove() {}  ///< after a block moved between texts
  /// The brackets of the caret's whole text after a paste, in its writing direction.
  virtual void CorrectPastedBrackets() {}
  virtual DictionFile* GetDictionFile() const { return nullptr; }  ///< the open phrase file
  /// The dictionary a marked phrase goes to; false when there is none for the caret's text.
  virtual bool BlockDictionaryName(std::string& /*name*/) { return false; }
  virtual void NoteDictionaryChanged() {}  ///< the dictionary file must be written back

 private:
  friend class ContentTextClicks;
  friend class ContentBlockCommands;
  friend class ContentSearch;
  std::unique_ptr<class ContentTextClicks> textClicks;
  std::unique_ptr<class ContentBlockCommands> blockCommands;
  std::unique_ptr<class ContentSearch> search;
  ContentTextClicks& TextClicks();
  ContentBlockCommands& BlockCommands();
  ContentSearch& Search();

  // ======================================================================================
  // Inserting images, graphic files, objects, seals and signatures (ContentObjectInserts.cpp),
  // placing what waits for the mouse (ContentEditViewInsertPlace.cpp); the phrase dictionary
  // file chosen (ContentEditViewDictionaryFile.cpp)
  // ======================================================================================
 public:
  /// Whether an image, graphic file, object or pasted content waits to be placed.
  bool HasPendingElement() const;
  /// Drops the image, graphic file, object and page content waiting to be placed.
  void DeletePendingObjects();

 protected:
  void FindObjectInsertCommands();  ///< 1401 to 1404 and 1410 into the response table
  /// Where the image and graphic file choosers start without a remembered directory: the
  /// directory of the view's file, empty without one.
  virtual std::string ContentDirectory() const = 0;
  /// Whether the seal may go in; other inserts need an unlocked view.
  virtual bool MaySeal() const { return !IsLocked(); }
  /// After the seal or the signature went in or was left waiting for the mouse.
  virtual void SealUsed() {}
  virtual void SignatureUsed() {}
  void DropPendingImage();  ///< the image waiting for the mouse, dropped
  /// The dialog of dictionary files on `directory` and `title`; on OK the chosen file in place
  /// of `file` (ContentEditViewDictionaryFile.cpp tells how). False on Cancel.
  bool ChooseDictionaryFile(DictionFile*& file, bool& changed, std::string& directory,
                            std::string& title);

 private:
  friend class ContentObjectInserts;  // what is inserted, and what waits for the mouse
  // Made on first use, by the const questions of what waits as well.
  mutable std::unique_ptr<class ContentObjectInserts> objectInserts;
  class ContentObjectInserts& ObjectInserts() const;
};

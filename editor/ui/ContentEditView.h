// The page-content view: what the document view and the form view share of editing tables,
// figures and their texts on a page. It knows nothing of document fields, papers or page
// numbers: the page it edits and the font table its texts lay out with are asked of the view
// that derives from it.
//
// The members are grouped by concern; each group names the file that holds its bodies.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/KeyCode.h"
#include "base/ViewRect.h"
#include "editor/CaretPlace.h"
#include "editor/CommandIds.h"
#include "editor/ContextMenuItems.h"
#include "editor/GeneratedTextSkip.h"
#include "editor/InsertionAttributes.h"
#include "editor/MouseModeTable.h"
#include "editor/MouseToolState.h"
#include "editor/PendingBlock.h"
#include "editor/RepeatRecord.h"
#include "editor/TypingRules.h"
#include "editor/ViewSelection.h"
#include "editor/ui/PrintWindow.h"

namespace platform {
class TMenu;
}

class BaseGraph;
class BaseTableHVLine;
class BaseTextStream;
class ConnectGraph;
class DefaultTextFormat;
class DictionFile;
class DocData;
class FontData;
class FrameText;
class GroupGraph;
class ImageData;
class LineText;
class Object;
class OleObject;
class Puller;
class QRNFileData;
class StringList;
class Table;
class TableDLine;
class TableFrame;
class TableHLine;
class TableList;
class TableVLine;
class UndoController;
class UndoList;
class UndoPageSource;
class ZVFile;

class ContentEditView : public PrintWindow {
 public:
  // Open modes.
  static constexpr int kModeNormal = 0;
  static constexpr int kModeViewOnly = 2;    ///< the opener's read-only choice, or a print run
  static constexpr int kModeReadOnly = 3;    ///< read-only file; printing still allowed
  static constexpr int kModePrintClose = 4;  ///< print, then close (4 and 5)
  static constexpr int kModePrintClose2 = 5;
  static constexpr int kModeClose = 6;  ///< close after the set-up
  // Timers.
  static constexpr int kViewTimer = 1112;  ///< the poll of the page's objects
  static constexpr int kBackupTimer = 2010;
  // Status panes.
  static constexpr int kInsertPane = 4;
  // Editing modes (command ids).
  static constexpr int kTextEditing = cmd::kTextEditing;
  // Caret stream kinds.
  static constexpr int kFieldStream = CaretPlace::kFieldStream;
  static constexpr int kCellStream = CaretPlace::kCellStream;
  static constexpr int kLineStream = CaretPlace::kLineStream;
  /// The message id of window activation, answered by each view's EvActivate.
  static constexpr unsigned kActivateMessage = 0x0006;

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

  // --- the edited element and the format new text takes ---
  InsertionAttributes insertion;
  RepeatRecord repeatRecord;

 private:
  CaretPlace caretPlace;      ///< where the caret stands (ContentEditViewCaret.cpp)
  PendingBlock pendingBlock;  ///< the text holding the marked block
  bool insertMode = true;     ///< insert, else overwrite typing

  // ======================================================================================
  // The caret (ContentEditViewCaret.cpp)
  // ======================================================================================
 public:
  /// The editing mode and its status text; each view knows its own modes.
  virtual void SetMode(int mode) = 0;
  /// The caret moves to another text: a field left is laid out completely, a cell's outline
  /// drawn off and the new cell's on, the mode entered again. Nothing for the same text.
  void SetCaretStream(BaseTextStream* stream, int kind);
  /// The caret goes to the start of the pending selection, in its text and frame.
  void TakePendingSelection();
  /// The highlights of the pending selection (which is forgotten) and of the caret's
  /// selection (which stays) are drawn off, before a command changes the text.
  void HideSelections();
  /// The caret off generated words, its page shown, the cursor box on its place; with
  /// `scroll` the view scrolls to a caret out of sight.
  void ShowCaret(bool scroll);
  /// Keeps the caret off the words background edit and template hosts generate, in the
  /// direction it moved from `previousIndex` (-1: none); moveKind 0 none, 1 line end, 2 line
  /// start.
  void SkipGeneratedText(std::int32_t previousIndex, int moveKind);
  /// The text's frame values and default character format become the insertion attributes.
  void TakeStreamFormat(BaseTextStream* stream);
  /// The format of the word at the caret becomes the insertion attributes; text editing.
  void TakeWordFormat();
  /// A cell's margins, the caret text's format, the phrase picker.
  void RefreshInsertFormat();
  /// A new frame text with the insertion attributes, given a cell its text laid out there;
  /// false with error 1 when out of memory.
  bool NewFrameText(TableFrame* frame, FrameText*& stream);
  /// A new text along the figure, replacing its text; false with error 1 when out of memory.
  bool NewLineText(GroupGraph* figure, LineText*& text);
  /// The cell's text (made when missing) becomes the caret's; false when it cannot be had.
  bool StartCellText(TableFrame* cell, bool toEnd);
  bool StartLineText(GroupGraph* figure);
  /// The words around `index` the caret may edit and mark: in a field those between the
  /// generated words around it, in a cell or a figure's text all of them. first..last.
  void GetEditableRange(std::int32_t index, std::int32_t& first, std::int32_t& last);
  /// Editing begins at the caret: its format taken, the caret shown, the text mode.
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
  /// The inverted outline of a cell's text, on or off.
  void InvertCellOutline(BaseTextStream* cellText);
  /// The visible range of a text: a field's words on the current page, a cell's fitting
  /// words, all of a figure's.
  void VisibleRange(BaseTextStream* stream, int kind, TableFrame* frame, std::int32_t& first,
                    std::int32_t& last);
  /// A cell caret beyond the last fitting character is put on it.
  void KeepCaretInCell();
  /// The cursor box on the caret's rectangle; with `scroll` the view follows it.
  void PlaceCursorBox(bool scroll);
  /// The values only text along a figure has, into the insertion attributes.
  void TakeLineTextValues(const LineText& text);
  /// The fixed English footnote font when it is on, else -1.
  int FixedEnglishFont() const;
  /// Which words of the stream the program generated: headings and embedded-field markers.
  static std::vector<bool> GeneratedFlags(BaseTextStream& stream);
  /// The cell of the tables at the point; where a table has none there, one made on the four
  /// rulings around it when `make`. `found` tells whether a table was there at all.
  static TableFrame* CellAt(TableList& tables, int x, int y, bool make, bool& found);
  /// The text of the page's cell at the point (made when missing) becomes the caret's;
  /// `found` tells whether a table was there.
  bool ClickCellText(int x, int y, bool& found);
  /// The caret on the word of its text at the page point.
  void PlaceCaretAtPoint(int x, int y);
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

  // ======================================================================================
  // Keys and typing (ContentTyping.cpp)
  // ======================================================================================
 public:
  static constexpr KeyCode kTypedCharacter = 32;  ///< the key code of a typed text's characters
  // Notifications of the tool windows: a dictionary chosen, a phrase typed, a symbol typed.
  static constexpr int kNotifyDictionary = cmd::kSwitchDictionary;
  static constexpr int kNotifyPhrase = cmd::kPhrasePick;
  static constexpr int kNotifySymbol = cmd::kSymbolPick;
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
  static constexpr unsigned kActualSizeCommand = cmd::kActualSize;
  /// The last of the zooms twice, four and eight times.
  static constexpr unsigned kZoomEightTimes = cmd::kZoomEightTimes;
  static constexpr unsigned kWholePageCommand = cmd::kWholePage;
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
  // The status bar's texts (ContentEditViewStatus.cpp)
  // ======================================================================================
 public:
  /// The status pane of the mode.
  static constexpr int kModePane = 2;

  /// A text into a pane of the main frame's status bar.
  void ShowStatus(int pane, const char* text);
  /// The text of a command's menu item, cut at the tab and to `size`; empty without an
  /// application.
  void GetMenuText(int commandId, char* out, int size);

 protected:
  /// The menu text of `mode`; the repeat modes add the command they repeat.
  std::string ModeStatusText(int mode);
  /// The text mode's status text; false when the cache says nothing changed.
  bool TextModeStatus(std::string& text);
  /// The status text of `mode`: the caret's format in text editing, else the mode's menu
  /// text; false when text editing goes on with a format the status already shows.
  bool ModeStatus(int mode, std::string& text);
  /// The name the text mode's status shows after the sizes; false shows none.
  virtual bool CaretStatusName(std::string& /*name*/) const { return false; }

  /// The text mode's status as last shown: fonts, sizes and the caret's name.
  struct TextStatusCache {
    bool valid = false;
    int chineseFont = 0;
    int englishFont = 0;
    int size = 0;
    int wordSize = 0;
    std::string name;
  } statusCache;

  // ======================================================================================
  // The tool bar's boxes (ContentEditViewToolBar.cpp)
  // ======================================================================================
 public:
  // The tool bar's boxes, which report a change as their command.
  static constexpr int kChineseFontBox = cmd::kChineseFontBox;
  static constexpr int kAsciiFontBox = cmd::kAsciiFontBox;
  static constexpr int kSizeBox = cmd::kSizeBox;

  /// The tool bar's font boxes and size box follow the caret's format.
  void SyncFontBoxes();
  void SyncSizeBox();

  // ======================================================================================
  // The phrase picker and the symbol palette (ContentEditViewPicker.cpp)
  // ======================================================================================
 public:
  /// Whether the view asked for the phrase picker at its last follow-up.
  bool IsPhrasePickerShown() const { return phrasePickerShown; }

 protected:
  /// The picker shows the file's dictionary of that name, in the insertion fonts and the
  /// view's code conventions.
  void ShowPhrasePicker(DictionFile* file, const char* name, int mode);
  /// The picker lists fixed values instead; an empty list closes it.
  void ShowPhraseList(StringList& values);
  void ClosePhrasePicker();
  /// The symbol palette with the insertion fonts and the view's code conventions.
  void OpenSymbolPalette();
  /// The palette again, unless it is open.
  void ReopenSymbolPalette();
  /// The display code set double-byte codes are drawn through.
  virtual int GetDisplayConvention() const = 0;

  bool phrasePickerShown = false;
  bool paletteWasOpen = false;  ///< the symbol palette was open when editing last ended

  // ======================================================================================
  // Settings and information commands both views have (ContentEditViewSettings.cpp)
  // ======================================================================================
 public:
  static constexpr int kFirstFootnoteCommand =
      cmd::kFirstFootnote;  ///< 2031..2042: conventions 0..11
  static constexpr int kLastFootnoteCommand = cmd::kLastFootnote;
  static constexpr int kFirstDisplayCommand = cmd::kFirstDisplay;  ///< 2051..2059: code sets 0..8
  static constexpr int kLastDisplayCommand = cmd::kLastDisplay;
  /// The footnote-code convention or the display code set of the command, stored as the
  /// user's choice and in the document or form, given to the picker and the palette.
  void CmFootnoteType(int commandId);
  void CmDisplayType(int commandId);
  void CmKeywords();  ///< 2014
  /// 2015: the readers of a private document or form.
  void CmReaders();

 protected:
  /// 2031..2042 and 2051..2059 into the response table.
  void FindConventionCommands();
  /// 2004: the dialog on a copy of `defaults`; on OK the copy is written as zavon.odv into
  /// the user's data directory under the system directory, becomes the defaults and is
  /// applied. A directory that cannot be made keeps the old defaults.
  void EditDefaultFormat(const std::string& systemDirectory, int userIndex,
                         DefaultTextFormat& defaults);
  /// The defaults into the insertion attributes, and what else the view takes of them.
  virtual void ApplyDefaultFormat() = 0;
  /// Both code conventions into the document or form.
  virtual void SetCodeConventions(int footnote, int display) = 0;
  virtual StringList& GetKeywordList() = 0;
  virtual StringList& GetReaderList() = 0;
  /// Whether the document or form is private (it has readers).
  virtual bool IsPrivateContent() const = 0;
  /// The timed backup (re)started every `minutes` when `on`, else stopped; false, the
  /// error cleared, when its timer could not start.
  bool RestartBackupTimer(bool on, int minutes);

  // ======================================================================================
  // Mark texts (ContentEditViewDraw.cpp)
  // ======================================================================================
 public:
  /// A text laid out in a frame's inner rectangle and format, or with only a line
  /// alignment without a frame; null with error 1 posted when out of memory. The caller's.
  FrameText* DrawFieldFrame(TableFrame* frame, const char* text, int lineAlignment);

  // ======================================================================================
  // The mouse: presses, releases, picks and the context menu (ContentEditViewMouse.cpp)
  // ======================================================================================
 public:
  /// The status pane of the pointer's position.
  static constexpr int kPositionPane = 0;
  static constexpr int kZoomBox = cmd::kZoomBox;

  /// Every mouse message of the page area, dispatched by the mode; x, y page-area pixels.
  void MouseInput(unsigned message, int x, int y, unsigned keyState) override;
  int GetMode() const { return tools.mode; }
  /// The press and release steps; each reports text moved and content changed.
  void LButtonDown(int x, int y, unsigned keyFlags, bool& textMoved, bool& contentChanged);
  void LButtonUp(int x, int y, unsigned keyFlags, bool& textMoved, bool& contentChanged);
  /// Ends the drag in progress without effect.
  void CancelMouseAction(int x, int y);
  /// Ends a cell pick or ruling pick and clears its numbers.
  void EndMultiSelect();
  /// The right-button menu at a page-area point.
  void ShowContextMenu(int x, int y);
  Puller* GetActivePuller() const { return puller; }
  /// Whether something follows the mouse: a drag, a figure drawn point by point, or an
  /// element waiting to be placed.
  bool IsTrackerActive() const {
    return puller != nullptr || tools.pendingPolygon || HasPendingElement();
  }
  bool IsLinePickActive() const { return tools.linePickActive; }
  bool IsCellPickActive() const { return tools.cellPickActive; }

 protected:
  /// The commands of the modes the view knows (ModeRow) into the response table.
  void FindMouseCommands();
  void SetTracker(Puller* tracker, int x, int y);
  void DeleteTracker();
  void ClearPressSelection();
  bool IsInPageArea(int x, int y);
  /// The numbers a running pick has handed out so far, over the page.
  void DrawPickNumbers(GDI& gdi);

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
  /// A line conversion pressed on a piece already converted; true when that press acted.
  virtual bool ConvertPieceBack(int mode, bool& contentChanged);
  /// The caret's text laid out again after the mouse moved some of it.
  virtual void RelayoutAfterTextMove();
  /// A text drag ends without effect.
  virtual void CancelTextDrag() { tools.textDragActive = false; }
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
                                                       bool canPaste) const {
    return context_menu::Items(situation, object, canPaste);
  }

  /// What the last press selected, which the steps of its mode work on.
  ViewSelection& Selection() { return selection; }
  /// The mode, the picks and the drags of the mouse tools.
  MouseToolState& MouseTools() { return tools; }

 private:
  void MouseMove(int x, int y, unsigned keyFlags);
  void RButtonDown(int x, int y, unsigned keyFlags);
  void RButtonUp(int x, int y);
  /// The common end of every mouse message.
  void FinishMouseMessage(bool released, bool textMoved, bool contentChanged);
  /// An OLE object of the page that reports a change marks the view modified.
  void RepaintChangedOleObjects();

  /// What the hit test of a mode found. Its selection and ruling pair start as the view's,
  /// so that what the test leaves alone stays as it was once the press stores them.
  struct PressHit {
    bool found = false;  ///< what the mode needs is there
    ViewSelection selection;
    BaseTableHVLine* pairFirst = nullptr;
    BaseTableHVLine* pairSecond = nullptr;
    int box[4] = {};  ///< the box the tracker works on, page units
    bool hasBox = false;
    /// A table has no cell on the four rulings around the point: the press makes one there
    /// and the box is the new cell's.
    bool makesCell = false;
    TableVLine* cellLeft = nullptr;
    TableHLine* cellTop = nullptr;
    TableVLine* cellRight = nullptr;
    TableHLine* cellBottom = nullptr;
    /// 1224: the fixed end of the ruling the press starts to stretch (pairFirst).
    BaseTableHVLine* stretchAnchor = nullptr;
    /// 1225: the segment of the ruling between its crossings, which becomes `tools.region`.
    bool hasSegment = false;
    int segment[4] = {};
  };
  /// The hit test of `mode` at the page point of `page` (null without a page content); it
  /// changes nothing.
  PressHit FindHit(int mode, DocData* page, int px, int py) const;
  /// The press step's share of a hit: the selection and ruling pair stored, a missing cell
  /// made, a stretch started. Whether the press goes on.
  bool TakeHit(PressHit& hit);
  /// The object tests: the nearest object of any kind, its box, and whether it is of the
  /// kind the row acts on.
  void FindObject(DocData& page, const mouse_mode::Row& row, int px, int py, PressHit& hit) const;
  bool HitRulingOrFigureLine(DocData& page, const mouse_mode::Row& row, int px, int py,
                             ViewSelection& found) const;
  bool HitFigure(DocData& page, const mouse_mode::Row& row, int px, int py,
                 ViewSelection& found) const;
  /// A ruling's two ends in page units.
  static void RulingExtent(BaseTableHVLine* ruling, bool horizontal, int& x1, int& y1, int& x2,
                           int& y2);
  /// The tracker or immediate step of `mode` for what was hit.
  void StartForPress(int mode, const PressHit& hit, int x, int y, bool& contentChanged);
  Puller* NewTracker(int mode, const PressHit& hit, int x, int y);
  Puller* NewBoxTracker(int mode, const PressHit& hit, int x, int y);
  void PickRuling();
  void PickCell();
  void CarryOutPick();
  void FillContextMenu(platform::TMenu& menu, int x, int y);

  Puller* puller = nullptr;  ///< the drag tracker, owned
  ViewSelection selection;
  MouseToolState tools{kTextEditing};

  // ======================================================================================
  // Table modes (ContentEditViewTableModes.cpp)
  // ======================================================================================
 public:
  /// The release of the table modes: (x0, y0) the press, (x1, y1) the release, page units.
  void FinishTableDrag(int x0, int y0, int x1, int y1, bool& contentChanged);
  /// The changes the table modes 1203, 1217 and 1218 make at the press, at the page point.
  void TableModePress(int mode, int px, int py, bool& contentChanged);
  /// The picked ruling moves by the offset (its kind's part of it) with every parallel
  /// ruling beyond it.
  void MoveLineWithFrame(int dx, int dy);
  /// The ruling 1224 stretches: erased from the screen at the press, its other end fixed.
  void StartStretch(BaseTableHVLine* ruling, BaseTableHVLine* anchor);
  /// The double click of 1223: the picked ruling's position asked, the ruling moved there
  /// with its inner frame; true when it moved.
  bool MoveRulingByValue();
  /// The numbered rulings of a ruling pick move to the first picked ruling's position.
  void AlignPickedRulings();
  /// The distance between two parallel rulings set, one of them moving (choice 1 the first),
  /// with the inner frame when both lie in one table.
  void ChangeLineDistance(BaseTableHVLine* first, BaseTableHVLine* second, int distance, int choice,
                          bool innerFrame);
  /// Opens the undo record of `command` before the page changes; kind, flag and element as
  /// each command family needs them (ContentEditViewUndo.cpp).
  virtual void RecordUndo(unsigned command, int kind = 0, int flag = 0, Object* element = nullptr);

 protected:
  /// The format new tables and rulings take.
  virtual const DefaultTextFormat& GetDefaultFormat() const = 0;
  /// The page content, made for a page without one; null when it cannot be had.
  virtual DocData* GetOrAddPageContent() { return GetPageContent(); }
  /// Takes back the undo record just opened for a change that was not made.
  virtual void CancelUndoRecord();
  /// How long a divided box stays flashed, in milliseconds.
  virtual std::uint32_t FlashPause() const = 0;
  /// Opens the undo record of a table before its change.
  void RecordTableUndo(unsigned command, Table* table);
  /// The diagonal of 1217 (rising) or 1218 (falling) across the cell; false when not added.
  bool AddCellDiagonal(TableFrame* cell, bool rising);

 private:
  /// The border rulings of new tables, new rulings and diagonals, from the default format.
  void ActOnTableRelease(int x0, int y0, int x1, int y1, bool& contentChanged);
  void BorderAttributes(int& width, int& style, int& colour) const;
  void RulingAttributes(int& width, int& style, int& colour) const;
  void NewTable(int x0, int y0, int x1, int y1, bool& changed);
  /// The crossing of a horizontal and a vertical ruling nearest the point, over the tables.
  bool NearestCrossing(int x, int y, TableHLine*& h, TableVLine*& v);
  void DivideBox(int x0, int y0, int x1, int y1, bool& changed);
  /// The box between the crossings drawn with the not-xor pattern, a pause, and again.
  void FlashBox(int x1, int y1, int x2, int y2);
  void AddSingleRuling(int x0, int y0, int x1, int y1, bool& changed);
  void AddCrossingDiagonal(int x0, int y0, int x1, int y1, bool& changed);
  void AskLineDistance(bool& changed);
  void FinishStretch(int x1, int y1, bool& changed);
  /// The ruling 1224 stretches drawn off the screen in white.
  void EraseStretchedRuling();
  void CutSegment(bool& changed);
  void FillTriangle(int x1, int y1, bool& changed);
  /// The segment of a ruling between the crossing rulings on either side of the point, into
  /// the hit's selection and segment; false for a border ruling or without both crossings.
  bool HitRulingSegment(DocData& page, int px, int py, PressHit& hit) const;

  // ======================================================================================
  // Repeating the last modification and cell picks (ContentEditViewRepeat.cpp)
  // ======================================================================================
 public:
  static constexpr int kSingleRepeat = cmd::kSingleRepeat;
  static constexpr int kRegionRepeat = cmd::kRegionRepeat;
  /// The record applied to the current selection on the current page.
  void ApplyRepeat();
  /// The record applied to every element inside the box.
  void RepeatInRegion(int x1, int y1, int x2, int y2);
  /// A text-format record applied to the whole text of the cell; false when the cell has
  /// no text and none can be made.
  bool ApplyTextFormatToCell(TableFrame* cell);
  /// Single repeat: the record at the page point, hit as its own command hits.
  void RepeatAt(int px, int py, bool& contentChanged);
  /// The first press of a cell pick: the numbers cleared, the snapshot, the first cell.
  void StartCellPick(TableFrame* cell);
  /// The right-button end of a cell pick: the copy, the merge or the content copy.
  virtual void CarryOutCellPick();
  /// The repeat record's line change (1802, 1811 to 1814) on the selected ruling or piece,
  /// after its snapshot; false when nothing was selected (ContentEditViewAdjustModes.cpp).
  virtual bool ApplyLineChange();
  /// The repeat record's object change (1420, 1822, 1823, 1825, 1830, 1831) on the selected
  /// object, after its snapshot; false when nothing was selected.
  virtual bool ApplyObjectChange();

 protected:
  /// The status prompt of a cell pick's mode.
  virtual const char* CellPickPrompt(int mode) const;
  /// The question asked before an object is shrunk to less than half its size.
  virtual const char* ObjectShrinkQuestion() const;

 private:
  void RepeatOnTable();
  void RepeatOnCell();
  void RegionOnCells(DocData& page, int x1, int y1, int x2, int y2);
  /// The frame-level layout values of a text-format record on a cell's text.
  void ApplyLayoutFormat(FrameText& text, TableFrame* cell);
  void ApplyCharacterFormat(BaseTextStream& text);

  // ======================================================================================
  // Drawing and conversion modes (ContentEditViewShapeModes.cpp)
  // ======================================================================================
 public:
  /// The release of a drawing or conversion mode: the figure made or changed from the
  /// tracker's points (page units). Other modes are left alone.
  void FinishShapeDrag(int count, const int* xs, const int* ys, bool& contentChanged);
  /// The free polygon being drawn, or null.
  ConnectGraph* GetPendingPolygon() const { return polygonChain; }
  /// The vertex step of the free polygon.
  void AddPolygonPoint(int x, int y);

 protected:
  /// The undo record a new element opens; null when none was opened.
  Object* OpenAddRecord(int command, int kind = 0);
  /// Takes back a record of OpenAddRecord whose element could not be added, so that no
  /// later undo deletes an element made before it.
  void CancelAddRecord(Object* record);

 private:
  /// A piece added as a figure of its own, under the undo record of `mode`.
  bool AddNewShape(int mode, BaseGraph* piece);
  /// A figure of several pieces made by the graphics, under the undo record of `mode`.
  bool AddShapeFigure(int mode, int count, const int* xs, const int* ys);
  bool AddRegularPolygon(int cx, int cy, int r);
  /// The first drag of a free polygon: its figure and first side.
  bool BeginPolygon(int x0, int y0, int x1, int y1);
  /// The polygon abandoned or finished: the tracker gone, the page repainted, the mode again.
  void EndPolygon();

  ConnectGraph* polygonChain = nullptr;  ///< not owned: it lies in the page's graphics
  Object* polygonRecord = nullptr;       ///< the polygon's undo record while it is on top

  // ======================================================================================
  // Adjustment modes (ContentEditViewAdjustModes.cpp)
  // ======================================================================================
 public:
  static constexpr int kMoveObject = cmd::kMoveObject;
  /// The release of a line or object adjustment mode on the selected element.
  void FinishAdjustDrag(int count, const int* xs, const int* ys, bool& contentChanged);
  /// The selected ruling or figure piece moved; false when nothing moved.
  bool MoveSelectedLine(int dx, int dy);
  /// The selected object moved, or a copy of it added at the offset; false when nothing
  /// changed.
  bool MoveSelectedObject(int dx, int dy);
  bool CopySelectedObject(int dx, int dy);

 private:
  /// The dialog of a line mode, its answer into the repeat record; false on Cancel.
  bool AskLineChange(int mode);
  bool AskObjectChange(int mode);
  bool AskFill();
  bool AskSize(int mode);
  /// 1824: the object moved and scaled into the tracker's box.
  bool ScaleObjectToBox(int left, int top, int right, int bottom);
  /// The object's kind for the undo record (0 table to 4 OLE object) and the object; -1 and
  /// null when none is selected.
  int SelectedObjectKind() const;
  Object* SelectedObject() const;
  ViewRect SelectedObjectRect() const;
  /// The selected object scaled about its corner, or given the new size.
  void ScaleSelectedObject(float fx, float fy, int width, int height);
  void ShiftSelectedObject(int dx, int dy);
  void DeleteSelectedObject();
  /// The shrink question; true to go on.
  static bool ConfirmShrink(bool asks, const char* question);

  // ======================================================================================
  // The print preview's status and closing a print-and-close view (ContentEditViewClose.cpp)
  // ======================================================================================
 protected:
  /// Asks the host to close the view once the message at hand is done with.
  virtual void CloseView() = 0;
  /// A print-and-close view stays until the print queue has put out its pages.
  void CloseWhenPrinted();
  /// The mode's status text while the print preview shows: the page move names the print
  /// offsets it moves, and every mode says how to leave the preview.
  static std::string PrintPreviewStatus(int mode, const std::string& text);

  // ======================================================================================
  // Page and region modes (ContentEditViewRegion.cpp)
  // ======================================================================================
 public:
  /// The page move; in print preview it moves the paper's print offsets instead.
  static constexpr int kPrintPreviewMove = cmd::kMovePage;
  /// The release of a placing, whole-page, region or zoom-box mode.
  void FinishPageDrag(int count, const int* xs, const int* ys, bool& contentChanged);
  /// The release of 1851, 1854 and 1855: the first chooses the region, the second acts on it.
  /// The tracker is kept or deleted here.
  void FinishRegionDrag(int count, const int* xs, const int* ys, bool& contentChanged);
  /// Each false when nothing changed.
  bool MovePageContent(int dx, int dy);
  bool MovePrintOffset(int dx, int dy);
  bool MoveRegion(int dx, int dy);
  bool CopyRegion(int dx, int dy);
  static bool IsRegionChoiceMode(int mode) {
    return mode == cmd::kMoveRegion || mode == cmd::kScaleRegion || mode == cmd::kCopyRegion;
  }
  /// A double click in 1801, 1820, 1841, 1851, 1855 and 1910: the exact place asked and the
  /// change made by the difference, as a drag makes it.
  void DoubleClickValues(bool& contentChanged);

 protected:
  /// Placing 1401, 1402 and 1410 at the release point, and pasted page content moved by the
  /// drag, on the page the view edits; false when nothing was placed, or only an object
  /// that repaints itself (ContentEditViewInsertPlace.cpp).
  virtual bool PlacePendingElement(int x, int y);
  virtual bool PlacePendingContent(int dx, int dy);
  /// The paper whose print offsets 1841 moves while the view previews its print; null when
  /// the view does not preview.
  virtual QRNFileData* PrintPreviewSheet() { return nullptr; }
  /// 1860: the content inside the box moved to another page; false in a one-page view.
  virtual bool MoveRegionToPage(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {
    return false;
  }
  /// The bounding box of the content inside the box into `out`; false when none lies there.
  bool ContentInBox(int left, int top, int right, int bottom, int out[4]);

 private:
  /// The box's content to the clipboard, cut in 1740.
  bool CutOrCopyRegion(int left, int top, int right, int bottom);
  /// 1843 and 1844: the whole page sized from `region` to the new box.
  bool SizePage(int left, int top, int right, int bottom, bool move);
  /// 1853 and the second drag of 1854: the content inside `box` sized to the new box.
  bool SizeRegion(const int box[4], int left, int top, int right, int bottom, bool move);
  /// 1845 and 1856: copies of the content inside `region` side by side.
  bool ArrangeCopies();
  /// A press during a chosen region of 1851, 1854, 1855: the region's tracker becomes the
  /// one that moves or scales it.
  void TakeUpRegion(int x, int y);

  // ======================================================================================
  // Character and layout formats (ContentEditViewFormat.cpp)
  // ======================================================================================
 public:
  // Character format: the insertion attributes, and the marked words when a block is marked.
  void CmFontAll();          ///< 1541
  void CmFontFaces();        ///< 1542
  void CmFontSize();         ///< 1543
  void CmChineseFontBox();   ///< 2360
  void CmAsciiFontBox();     ///< 2361
  void CmSizeBox();          ///< 2362
  void CmFontScale();        ///< 1544
  void CmSlant();            ///< 1545
  void CmBold();             ///< 1546
  void CmRotation();         ///< 1547
  void CmTextColour();       ///< 1548
  void CmBlockAttributes();  ///< 1550

  // Layout: the layout attributes, and the caret's text as its kind takes them. The choice
  // commands receive their identifier.
  void CmLayoutAll();                ///< 1601
  void CmDirection(int command);     ///< 1611..1616
  void CmPlacement(int command);     ///< 1621..1624
  void CmLineAlign(int command);     ///< 1631..1636
  void CmEnglishBreak(int command);  ///< 1641..1643
  void CmSmallAlign(int command);    ///< 1646..1648
  void CmLineOffset(int command);    ///< 1651..1653
  void CmRotationMode(int command);  ///< 1656..1659
  void CmGradualSize();              ///< 1660
  void CmTurnEnglish();              ///< 1662
  void CmShrinkToFit();              ///< 1663
  void CmOneLine();                  ///< 1664
  void CmAvoidEdgePunct();           ///< 1665
  void CmWidowControl();             ///< 1666
  void CmNotPrinted();               ///< 1667
  void CmDigitAlign();               ///< 1668
  void CmGradualScale();             ///< 1669
  void CmMultiLineOn();              ///< 1671
  void CmMultiLineOff();             ///< 1672
  void CmMultiLineSpacing();         ///< 1673
  void CmMultiLineLimit();           ///< 1674
  void CmSpacing();                  ///< 1680
  void CmIndents();                  ///< 1681
  void CmCellMargins();              ///< 1682

 protected:
  /// The format and layout commands into the response table.
  void FindFormatCommands();

 private:
  /// Whether a format command may run: not in a locked view; text editing is entered.
  bool StartFormatCommand();
  /// The repeat record becomes `command` with its values in value1.. onwards.
  void StoreRepeat(int command, std::initializer_list<int> values);
  /// The character format of the insertion attributes onto the caret's text for new words,
  /// and `onBlock` onto the marked words; nothing without a caret text.
  void ApplyCharacterFormat(const std::function<void(BaseTextStream&)>& onBlock, bool showCaret);
  /// What a layout value does to each kind of caret text; an empty one leaves that kind.
  struct LayoutTargets {
    std::function<void(FrameText&)> field;
    std::function<void(FrameText&)> cell;
    std::function<void(LineText&)> line;
  };
  /// The layout value onto the caret's text by its kind, as one undo step, then the tail;
  /// `pending` first moves the caret to a pending block.
  void ApplyLayout(const LayoutTargets& targets, bool pending);
  /// A choice command's value: its identifier's offset in its family.
  void ApplyLayoutChoice(int command, int first, int InsertionAttributes::*value,
                         const LayoutTargets& targets, bool pending);
  /// A toggle of the insertion attributes, stored as the repeat record's value.
  void ApplyLayoutToggle(int command, bool InsertionAttributes::*flag,
                         const LayoutTargets& targets);
  /// The line alignment onto a frame text: its default, and the block or the caret's line.
  void SetFrameLineAlign(FrameText& text, int value);
  /// The small-character alignment onto a frame text: its default and the marked words.
  void SetFrameSmallAlign(FrameText& text, int value);
  /// The seven values of the layout dialog onto the caret's text by its kind.
  void ApplyLayoutAll();
  /// A font box's face name looked up in its table; a name not in the table changes nothing
  /// and the box shows the current face again.
  void TakeFontBox(int box);
  /// The caret's text as a frame text (a field or a cell), else null.
  FrameText* CaretFrameText() const;

  // ======================================================================================
  // Conversions, symbols and special strings (ContentEditViewConvert.cpp)
  // ======================================================================================
 public:
  void CmConvertNumbers();        ///< 1571
  void CmCorrectBrackets();       ///< 1572
  void CmConvertFootnoteCodes();  ///< 1573
  void CmSymbolPalette();         ///< 1556
  void CmSpecialCode();           ///< 1588
  void CmNumberInput();           ///< 1589
  void CmInsertDate();            ///< 1586
  void CmInsertTime();            ///< 1587
  /// The punctuation of from..to takes the forms of the caret text's writing direction;
  /// the tail when something changed.
  void ConvertPunctuationRange(std::int32_t from, std::int32_t to);

 protected:
  /// The conversion commands into the response table.
  void FindConvertCommands();
  /// Conversion 1571 (of kind `first`), 1572 or 1573 (from `first` to `second`) over the
  /// whole content without a caret text; true when anything changed. The page's tables and
  /// figures unless the view has more.
  virtual bool ConvertWholeContent(unsigned command, int first, int second);
  /// After a whole-content conversion changed something, before the repaint.
  virtual void WholeContentConverted() {}
  /// The repeat of 1513 on the selected cell: its field name cleared, in a view that names
  /// cells; true when it had one.
  virtual bool RepeatCellName() { return false; }

 private:
  /// Runs a conversion of the caret's text (block or whole text) or of the whole content;
  /// `inText` gets first..last and returns the first changed index or -1, `inContent`
  /// returns whether anything changed.
  template <typename InText, typename InContent>
  void RunConversion(unsigned command, InText inText, InContent inContent);
  /// ConvertPunctuationRange without the tail: the first changed index or -1.
  std::int32_t PunctuationToDirection(std::int32_t from, std::int32_t to);
  /// A text from a picker into the caret's text.
  void InsertPickedText(const char* text);
  // Undo and redo (ContentEditViewUndo.cpp)
  // ======================================================================================
 public:
  static constexpr int kUndo = cmd::kUndo;
  static constexpr int kRedo = cmd::kRedo;
  void CmUndo();  ///< 1901
  void CmRedo();  ///< 1902
  /// After an undo or redo: the caret back in the field of that name (at `index` when
  /// `restoreIndex`), or in the cell on the same rulings as before; else editing ends.
  void RestoreCaretAfterUndo(const std::string& fieldName, bool restoreIndex, std::int32_t index);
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
  /// A key the view takes; a run of typing goes on only with the very next key.
  void CountTypedKey();

 private:
  friend class UndoController;  // records and takes back steps over the caret and the pages
  std::unique_ptr<UndoController> undo;
  // Text clicks (ContentEditViewTextClick.cpp)
  // ======================================================================================
 public:
  /// Finds the text at a page point and puts the caret there; `act` 1 for a press with its
  /// display work and marking, 0 only to move the caret. True when a position was found.
  bool ClickText(int x, int y, int act, unsigned keyFlags = 0);
  /// Moves the marked words of the current cell text by a page offset.
  bool MoveMarkedText(int dx, int dy);
  /// After a free-layout press: the exact place of the marked words, asked; true when moved.
  bool PlaceMarkedText();
  bool IsTextDragActive() const { return tools.textDragActive; }
  int GetTextDragKind() const { return tools.textDragKind; }

 protected:
  /// The text along the figure nearest the point, within 1 mm; false when none is there.
  bool ClickFigureText(int x, int y, bool& found);
  /// The caret index at the point in the caret's text and the display after it.
  bool PlaceCaretAt(BaseTextStream* before, int x, int y, int act, bool& insideBlock);
  /// Free layout: the marked words follow the mouse inside the cell's frame.
  void StartFreeLayoutMove(int x, int y);
  void StartBlockDrag(unsigned keyFlags);
  /// Marks the word at the caret when the block lies elsewhere, for a free-layout move; true
  /// when that mark is a temporary one for the caller to take away.
  bool MarkCaretWord();
  void StartTextMarking(int x, int y);
  /// Whether the caret stands inside the marked block of its own text.
  bool CaretInsideBlock();
  /// Release in the text mode: the marking, the free-layout move or the block drop.
  void FinishTextDrag(int x, int y, bool withTracker, bool& textMoved);

  // What a text click asks of the view.
  /// A text of the view's own kind at the point when neither a figure's nor a cell's is
  /// there; false when none is. `done` ends the click there.
  virtual bool ClickFieldFrame(int /*x*/, int /*y*/, int /*act*/, bool& /*insideBlock*/,
                               bool& /*done*/) {
    return false;
  }
  /// The cell a click reached, whose text is the caret's now; false when its text cannot be
  /// had as the view shows it.
  virtual bool PrepareClickedCell() { return true; }
  /// Whether a click beside the block keeps it marked.
  virtual bool KeepsBlockOnClick() const { return false; }

  // ======================================================================================
  // Blocks, search and replace, clipboard, keypads (ContentEditViewBlocks.cpp)
  // ======================================================================================
 public:
  /// Marks the words from..to of the caret's text as the block, inverted where they show.
  void MarkRange(std::int32_t from, std::int32_t to);
  void CmMarkBlock();    ///< 1701
  void CmMarkLine();     ///< 1702
  void CmMarkAll();      ///< 1703
  void CmUnmark();       ///< 1709
  void CmCopyBlock();    ///< 1710
  void CmDeleteBlock();  ///< 1711
  void CmMoveBlock();    ///< 1712
  /// The block commands behind a text drag.
  void CmCopyBlockTo();
  void CmMoveBlockTo();
  /// 1720: the marked block's first line as a phrase of the current text's dictionary.
  void CmAddToDictionary();
  void CmFind();     ///< 1730
  void CmReplace();  ///< 1731
  void FindNext();   ///< 1732
  /// The block onto the clipboard, privately and as plain text; false after showing the error.
  bool CopyBlockToClipboard();
  void CmCut();    ///< 1740
  void CmCopy();   ///< 1741
  void CmPaste();  ///< 1742
  /// The block's stream (null without a block), the caret's when the block lies there.
  BaseTextStream* GetBlockStream() const { return pendingBlock.text; }
  /// Pasted page content waiting to be placed with the mouse; null when none waits.
  DocData* GetPendingContent() const { return pendingContent.content; }

 protected:
  /// The block, search, clipboard, dictionary and keypad commands into the response table.
  void FindBlockCommands();
  /// The block commands' common start: a caret text in an unlocked view.
  bool CanChangeBlockText() const;
  /// Takes an empty cell out of its table and repaints where it was.
  void RemoveCell(TableFrame* cell);
  /// After a block copy or move put words at the caret: numbers, tail, the new block.
  void FinishBlockInsert(std::int32_t at, std::int32_t last);
  /// The dialog's answer in force, then the first search of the run.
  void StartSearchRun(std::uint32_t flags, bool replace);
  /// One hit of FindNext; false ends the run.
  bool FindOneHit(bool& found, bool& replaced, bool& undoRecorded);
  bool HitHoldsGeneratedWord(std::int32_t first, std::int32_t last);
  /// Asks whether to replace the marked hit; false for Cancel, `yes` the answer.
  bool AskReplaceHit(std::int32_t first, std::int32_t last, bool& yes);
  void PasteText();

  // What the block commands ask of the view.
  /// Whether the text of that kind keeps its item numbers in order when a block leaves it.
  virtual bool KeepsItemNumbers(int /*kind*/, BaseTextStream* /*text*/) const { return false; }
  /// A field text a moved block left, laid out again.
  virtual void LayOutFieldSource(BaseTextStream* /*field*/) {}
  /// After a block moved between texts.
  virtual void AfterBlockMove() {}
  /// The brackets of the caret's whole text after a paste, in its writing direction.
  virtual void CorrectPastedBrackets() {}
  /// The open phrase dictionary file; null when none.
  virtual DictionFile* GetDictionFile() const { return nullptr; }
  /// The dictionary a marked phrase goes to; false when there is none for the caret's text.
  virtual bool BlockDictionaryName(std::string& /*name*/) { return false; }
  /// The dictionary file changed and must be written back.
  virtual void NoteDictionaryChanged() {}

  /// Owns pasted page content until it is placed or given up.
  struct PendingContent {
    PendingContent() = default;
    PendingContent(const PendingContent&) = delete;
    PendingContent& operator=(const PendingContent&) = delete;
    ~PendingContent();
    void Reset(DocData* next = nullptr);
    DocData* content = nullptr;
  } pendingContent;
  bool blockRestart = true;                   ///< the next block mark starts at the caret
  std::int32_t blockAnchor = 0;               ///< where the block's marking started
  BaseTextStream* blockAnchorText = nullptr;  ///< the text the anchor is an index of
  std::string searchText;
  std::string replaceText;
  std::uint32_t dialogSearchFlags = 0;  ///< the find dialog's options as last chosen
  std::uint32_t searchFlags = 0;        ///< the options in force for the next search
  bool replaceMode = false;
  std::int32_t lastHit = -1;
  std::int32_t continueAt = 0;

  // ======================================================================================
  // What every save keeps and asks: the previous version, the backup copy, the save dialog
  // and the overwrite question (ContentEditViewSave.cpp)
  // ======================================================================================
 public:
  /// The document or form in the view's own format to `path`, the file replaced only after
  /// a sound write; the error stays pending on failure.
  [[nodiscard]] virtual bool SaveTo(const char* path) = 0;

 protected:
  /// Before `target` is replaced: its bytes copied to <base>.<extension> beside it. False,
  /// the error pending, when the copy failed.
  [[nodiscard]] bool KeepPreviousVersion(const std::string& target, const char* extension);
  /// The copy written as `fileName` into the first of the backup directories, when one is
  /// set; a failure is cleared, never a reason to leave the file unsaved.
  void WriteBackupCopy(const char* backupDirectories, const char* fileName);
  /// The save dialog of the setting's kind: the desktop's over `filter`, else the system's
  /// own over `types`. Name, title and directory in and out, the chosen row in `row`.
  bool SelectSaveFile(char* name, char* title, char* directory, const char* filter,
                      StringList& types, int& row, bool internalAllowed);
  /// Whether `path` may be written: it is new, the desktop's dialog asked already, or the
  /// user agreed to replace `shownName`.
  bool MayReplace(const char* path, const char* shownName);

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

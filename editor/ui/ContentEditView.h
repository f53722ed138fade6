// The page-content view: what the document view and the form view share of editing tables,
// figures and their texts on a page. It knows nothing of document fields, papers or page
// numbers: the page it edits and the font table its texts lay out with are asked of the view
// that derives from it.
//
// The members are grouped by concern; each group names the file that holds its bodies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/KeyCode.h"
#include "editor/GeneratedTextSkip.h"
#include "editor/InsertionAttributes.h"
#include "editor/RepeatRecord.h"
#include "editor/ui/PrintWindow.h"

class BaseTextStream;
class DefaultTextFormat;
class DictionFile;
class DocData;
class FontData;
class FrameText;
class GroupGraph;
class LineText;
class StringList;
class TableFrame;
class TableList;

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
  static constexpr int kTextEditing = 1501;
  // Caret stream kinds.
  static constexpr int kFieldStream = 2400;
  static constexpr int kCellStream = 2401;
  static constexpr int kLineStream = 2402;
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
  int currentMode = kTextEditing;
  BaseTextStream* caretStream = nullptr;
  int caretKind = 0;
  std::int32_t caretIndex = 0;
  TableFrame* currentFrame = nullptr;  ///< the cell of a cell text at the caret
  InsertionAttributes insertion;
  RepeatRecord repeatRecord;
  bool insertMode = true;  ///< insert, else overwrite typing
  // The marked block, when it is not the caret's text.
  BaseTextStream* pendingStream = nullptr;
  int pendingKind = 0;
  TableFrame* pendingFrame = nullptr;
  bool pendingTaken = false;  ///< a command moved the caret to the pending selection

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
  BaseTextStream* GetCaretStream() const { return caretStream; }
  int GetCaretKind() const { return caretKind; }
  std::int32_t GetCaretIndex() const { return caretIndex; }
  void SetCaretIndex(std::int32_t index) { caretIndex = index; }

 protected:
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
  // Keys and typing (ContentEditViewKeys.cpp)
  // ======================================================================================
 public:
  /// The key code of the characters of a typed text.
  static constexpr KeyCode kTypedCharacter = 32;
  // Notifications of the tool windows.
  static constexpr int kNotifyDictionary = 1560;  ///< the phrase picker chose a dictionary
  static constexpr int kNotifyPhrase = 2300;      ///< the phrase picker types a phrase
  static constexpr int kNotifySymbol = 2310;      ///< the symbol palette types a symbol

  /// A Big5/ASCII text typed at the caret as one insertion (insert mode) or character by
  /// character through the typing path (overwrite mode).
  void InsertTextAtCaret(const char* text);
  /// Insert (on) or overwrite mode, shown in the insert pane.
  void SetInsertMode(bool on);
  bool IsInsertMode() const { return insertMode; }
  void ShowInsertMode();
  /// Whether the open mode keeps the text from being changed.
  virtual bool IsLocked() const = 0;
  /// The common tail of a text edit: relayout and repaint, the caret shown, the page's
  /// objects polled, a block without a selection dropped.
  void AfterTextChange();
  /// The view becomes modified when an object of the page changed; what changed is
  /// repainted.
  void RefreshOleObjects();

  // Outline item numbers kept in order while typing.
  /// Whether from..to of the stream touches an item number at a paragraph start.
  bool RenumberFrom(int kind, BaseTextStream* stream, std::int32_t from, std::int32_t to);
  /// RenumberFrom on the caret's text, only in an outline field.
  bool RenumberCheck(std::int32_t from, std::int32_t to);
  void RenumberStream(int kind, BaseTextStream* stream, bool affected);
  void RenumberAfterEdit(bool affected);
  void RenumberAfterInsert(std::int32_t at, std::int32_t count);

  /// The settings the typing path reads.
  struct TypingRules {
    bool peii = false;              ///< a marked block survives typing and deleting
    bool addWordUndo = false;       ///< one undo step per typed character
    bool delWordUndo = false;       ///< one undo step per deleted character
    bool autoAdjustBracket = true;  ///< brackets follow the text's direction
    bool autoFootnote = true;       ///< item numbers kept in order
    bool extendFootnote = false;    ///< item numbers include ordinary digits
    bool autoShrink = false;        ///< item numbers indent
  };
  /// The rules out of a view's settings, which name them alike.
  template <class Settings>
  static TypingRules TypingRulesOf(const Settings& settings) {
    TypingRules rules;
    rules.peii = settings.peii;
    rules.addWordUndo = settings.addWordUndo;
    rules.delWordUndo = settings.delWordUndo;
    rules.autoAdjustBracket = settings.autoAdjustBracket;
    rules.autoFootnote = settings.autoFootnote;
    rules.extendFootnote = settings.extendFootnote;
    rules.autoShrink = settings.autoShrink;
    return rules;
  }

 protected:
  // Keys of the key table.
  static constexpr KeyCode kBackspaceKey = 8;
  static constexpr KeyCode kTabKey = 9;
  static constexpr KeyCode kEnterKey = 13;
  static constexpr KeyCode kEscKey = 27;
  static constexpr KeyCode kPageUpKey = kVirtualKey | 0x21;
  static constexpr KeyCode kPageDownKey = kVirtualKey | 0x22;
  static constexpr KeyCode kInsKey = kVirtualKey | 0x2D;
  static constexpr KeyCode kDelKey = kVirtualKey | 0x2E;
  static constexpr KeyCode Shift(KeyCode key) { return static_cast<KeyCode>(kShiftKey | key); }
  static constexpr KeyCode Ctrl(KeyCode key) { return static_cast<KeyCode>(kCtrlKey | key); }
  static constexpr KeyCode Alt(KeyCode key) { return static_cast<KeyCode>(kAltKey | key); }

  /// What a key of the caret's text did.
  enum class KeyResult { kNone, kMoved, kChanged, kPaged };
  /// The key table of the caret's text.
  KeyResult ActOnKey(int character, KeyCode keyCode);
  /// The common tail of a key: relayout of a changed text, the caret shown.
  void FinishKey(KeyResult result);
  /// The character a line-ending key types.
  static int CharacterOfKey(KeyCode keyCode, int character);
  void HideSelectionsUnlessPersistent();
  /// Relayout of the caret's text as far as the caret's page, and the changed area
  /// repainted.
  void RelayoutCaretText();
  /// The marked block (the caret text's selection) deleted, the caret at its place.
  void DeleteBlock();
  void DropBlockWithoutSelection();
  /// The caret's text laid out far enough to know its lines at the caret.
  void LayOutCaretText();
  /// The caret moved (or not) from `before`: the picker and the format follow.
  void FollowCaret(std::int32_t before, int moveKind);
  /// Whether the character goes in before the word at the caret rather than over it.
  bool TypedCharacterInserts(int character);

  // What the typing path asks of the view.
  virtual TypingRules GetTypingRules() const = 0;
  /// Switches the undo step per typed character; the former value.
  virtual bool SetAddWordUndo(bool on) = 0;
  /// The footnote-code convention item numbers follow.
  virtual int GetFootnoteConvention() const = 0;
  /// The view's content changed.
  virtual void MarkModified() = 0;
  /// Esc in the caret's text.
  virtual void EscapeKey() = 0;
  /// The undo step of the text at the caret, before it changes.
  virtual void RecordTextUndo() {}
  /// Before a typed character (0: a typed text) changes the caret's text.
  virtual void RecordTypingUndo(int /*character*/) {}
  /// False keeps the typed character out.
  virtual bool AcceptTypedCharacter(int /*character*/) { return true; }
  /// A character the view puts in before a character or text typed at the caret, given the
  /// first typed character; 0 for none.
  virtual int LeadingMarkFor(int /*first*/) const { return 0; }
  /// Whether the caret stands in a text whose item numbers are kept in order.
  virtual bool IsOutlineField() const { return false; }
  virtual void PageKey(bool /*down*/) {}
  virtual void MarkBlockKey() {}
  /// Shift with an arrow in a field.
  virtual KeyResult JumpToNeighbourField(KeyCode /*keyCode*/) { return KeyResult::kNone; }
  /// Whether the caret's field is one of several in a stream (background edit, hosts), so
  /// the picker follows each move.
  virtual bool CaretInSubFields() const { return false; }
  /// The field at the caret laid out as far as its page.
  virtual void LayOutFieldText() {}

 private:
  KeyResult DeleteAtCaret();
  KeyResult MoveCaretByKey(KeyCode keyCode);
  KeyResult MoveToLineEdge(bool end);
  KeyResult ChangeIndent(bool back);
  KeyResult JumpToNeighbour(KeyCode keyCode);
  KeyResult JumpToNeighbourCell(KeyCode arrow);
  KeyResult DeleteCaretLine();
  /// The typing path of one character (or of the text its key stands for).
  KeyResult TypeCharacter(int character, KeyCode keyCode);
  bool InsertTypedWord(int character);
  void OverwriteTypedWord(int character);
  /// After a line end typed in an outline field: the next item number at the caret.
  std::int32_t ContinueItemNumber(std::int32_t paragraphStart);

  // ======================================================================================
  // Zoom (ContentEditViewZoom.cpp)
  // ======================================================================================
 public:
  static constexpr unsigned kActualSizeCommand = 2081;
  static constexpr unsigned kZoomEightTimes = 2085;  ///< 2083..2085 twice, four, eight times
  static constexpr unsigned kWholePageCommand = 2090;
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
  static constexpr int kChineseFontBox = 2360;
  static constexpr int kAsciiFontBox = 2361;
  static constexpr int kSizeBox = 2362;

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
  static constexpr int kFirstFootnoteCommand = 2031;  ///< 2031..2042: conventions 0..11
  static constexpr int kLastFootnoteCommand = 2042;
  static constexpr int kFirstDisplayCommand = 2051;  ///< 2051..2059: code sets 0..8
  static constexpr int kLastDisplayCommand = 2059;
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
};

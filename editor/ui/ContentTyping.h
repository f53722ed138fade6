// Keys and typing in the caret's text of a page-content view: the key table, the typing path
// of one character, whole texts typed at the caret, the common tail of a text edit, and the
// outline item numbers kept in order while typing. What a key does beyond the caret's text
// (paging, leaving editing, moving between fields) is the view's: it asks the view's hooks.
#pragma once

#include <cstdint>

#include "base/KeyCode.h"
#include "editor/TypingRules.h"
#include "editor/ui/ContentEditView.h"

class BaseTextStream;

class ContentTyping {
 public:
  using KeyResult = ContentEditView::KeyResult;

  explicit ContentTyping(ContentEditView& owner) : view(owner) {}
  ContentTyping(const ContentTyping&) = delete;
  ContentTyping& operator=(const ContentTyping&) = delete;

  /// The key table of the caret's text.
  KeyResult ActOnKey(int character, KeyCode keyCode);
  /// The common tail of a key: relayout of a changed text, the caret shown.
  void FinishKey(KeyResult result);
  /// A Big5/ASCII text typed at the caret as one insertion (insert mode) or character by
  /// character through the typing path (overwrite mode).
  void InsertTextAtCaret(const char* text);
  /// Whether the character goes in before the word at the caret rather than over it.
  bool TypedCharacterInserts(int character);
  /// The caret moved (or not) from `before`: the picker and the format follow.
  void FollowCaret(std::int32_t before, int moveKind);

  /// The common tail of a text edit: relayout and repaint, the caret shown, the page's
  /// objects polled, a block without a selection dropped.
  void AfterTextChange();
  /// The view becomes modified when an object of the page changed; what changed is
  /// repainted.
  void RefreshOleObjects();
  /// Relayout of the caret's text as far as the caret's page, and the changed area
  /// repainted.
  void RelayoutCaretText();
  /// The caret's text laid out far enough to know its lines at the caret.
  void LayOutCaretText();
  /// The marked block (the caret text's selection) deleted, the caret at its place.
  void DeleteBlock();

  // Outline item numbers kept in order while typing.
  /// Whether from..to of the stream touches an item number at a paragraph start.
  bool RenumberFrom(int kind, BaseTextStream* stream, std::int32_t from, std::int32_t to);
  /// RenumberFrom on the caret's text, only in an outline field.
  bool RenumberCheck(std::int32_t from, std::int32_t to);
  void RenumberStream(int kind, BaseTextStream* stream, bool affected);
  void RenumberAfterEdit(bool affected);
  void RenumberAfterInsert(std::int32_t at, std::int32_t count);

 private:
  // The modified keys of the key table; Shift is the view's, whose own key tables name it.
  static constexpr KeyCode Ctrl(KeyCode key) { return static_cast<KeyCode>(kCtrlKey | key); }
  static constexpr KeyCode Alt(KeyCode key) { return static_cast<KeyCode>(kAltKey | key); }

  /// The character a line-ending key types.
  static int CharacterOfKey(KeyCode keyCode, int character);
  void HideSelectionsUnlessPersistent();
  void DropBlockWithoutSelection();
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

  ContentEditView& view;
};

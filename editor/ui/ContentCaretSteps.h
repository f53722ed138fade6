// The caret's steps over a page-content view: the caret's text and its outline, the caret
// shown as the cursor box, the format new text takes from the text and the word at the caret,
// and the texts made for cells and figures. It holds no state: the caret's place and the
// pending block stay the view's, so a step object is made for each call.
#pragma once

#include <cstdint>
#include <vector>

class BaseTextStream;
class ContentEditView;
class FrameText;
class GroupGraph;
class LineText;
class TableFrame;

class ContentCaretSteps {
 public:
  explicit ContentCaretSteps(ContentEditView& owner) : view(owner) {}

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

  /// The inverted outline of a cell's text, on or off.
  void InvertCellOutline(BaseTextStream* cellText);
  /// The visible range of a text: a field's words on the current page, a cell's fitting
  /// words, all of a figure's.
  void VisibleRange(BaseTextStream* stream, int kind, TableFrame* frame, std::int32_t& first,
                    std::int32_t& last);
  /// Which words of the stream the program generated: headings and embedded-field markers.
  static std::vector<bool> GeneratedFlags(BaseTextStream& stream);
  /// The text of the page's cell at the point (made when missing) becomes the caret's;
  /// `found` tells whether a table was there.
  bool ClickCellText(int x, int y, bool& found);
  /// The caret on the word of its text at the page point.
  void PlaceCaretAtPoint(int x, int y);

 private:
  /// A cell caret beyond the last fitting character is put on it.
  void KeepCaretInCell();
  /// The cursor box on the caret's rectangle; with `scroll` the view follows it.
  void PlaceCursorBox(bool scroll);
  /// The values only text along a figure has, into the insertion attributes.
  void TakeLineTextValues(const LineText& text);

  ContentEditView& view;
};

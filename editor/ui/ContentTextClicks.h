// The text clicks of a view over page content, in the text mode: the text the user means (a
// figure's or a cell's; the view adds its own kinds), the caret there, marking by dragging,
// dragging the marked block away, and moving marked words inside a free-layout cell. The drag
// under way is the mouse tools' state; the steps here work on their view.
#pragma once

#include <cstdint>

class BaseTextStream;
class ContentEditView;

class ContentTextClicks {
 public:
  explicit ContentTextClicks(ContentEditView& owner) : view(owner) {}
  ContentTextClicks(const ContentTextClicks&) = delete;
  ContentTextClicks& operator=(const ContentTextClicks&) = delete;

  /// Finds the text at a page point and puts the caret there; `act` 1 for a press with its
  /// display work and marking, 0 only to move the caret. True when a position was found. A
  /// press whose start of editing zoomed or scrolled the page starts no drag.
  bool Click(int x, int y, int act, unsigned keyFlags);
  /// Whether the caret stands inside the marked block of its own text.
  bool CaretInsideBlock();
  /// Release in the text mode: the marking, the free-layout move or the block drop.
  void FinishTextDrag(int x, int y, bool withTracker, bool& textMoved);
  /// After a free-layout press: the exact place of the marked words, asked; true when moved.
  bool PlaceMarkedText();
  /// Moves the marked words of the current cell text by a page offset.
  bool MoveMarkedText(int dx, int dy);

 private:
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

  ContentEditView& view;
};

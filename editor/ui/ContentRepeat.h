// Repeating the last modification in a page-content view: the view's repeat record applied to
// the selection, to the element a single repeat hits, or to every element inside a box; and the
// cell picks that copy or merge cell texts in the order of their numbers.
#pragma once

class BaseTextStream;
class ContentEditView;
class DocData;
class FrameText;
class TableFrame;

class ContentRepeat {
 public:
  explicit ContentRepeat(ContentEditView& owner) : view(owner) {}
  ContentRepeat(const ContentRepeat&) = delete;
  ContentRepeat& operator=(const ContentRepeat&) = delete;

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
  void CarryOutCellPick();

 private:
  void RepeatOnTable();
  void RepeatOnCell();
  void RegionOnCells(DocData& page, int x1, int y1, int x2, int y2);
  /// The frame-level layout values of a text-format record on a cell's text.
  void ApplyLayoutFormat(FrameText& text, TableFrame* cell);
  void ApplyCharacterFormat(BaseTextStream& text);

  ContentEditView& view;
};

// The table modes of a page-content view: what the release of a table tracker (or the press of
// an immediate mode) does to the tables of the view's current page. The changes that a single
// or region repeat makes again are stored in the view's repeat record and made through the
// view's repeat (ContentRepeat).
#pragma once

#include <cstdint>

class BaseTableHVLine;
class ContentEditView;
class Table;
class TableFrame;
class TableHLine;
class TableVLine;

class ContentTableModes {
 public:
  explicit ContentTableModes(ContentEditView& owner) : view(owner) {}
  ContentTableModes(const ContentTableModes&) = delete;
  ContentTableModes& operator=(const ContentTableModes&) = delete;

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
  /// Opens the undo record of a table before its change.
  void RecordTableUndo(unsigned command, Table* table);
  /// The diagonal of 1217 (rising) or 1218 (falling) across the cell; false when not added.
  bool AddCellDiagonal(TableFrame* cell, bool rising);

 private:
  void ActOnTableRelease(int x0, int y0, int x1, int y1, bool& contentChanged);
  /// The border rulings of new tables, new rulings and diagonals, from the default format.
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

  ContentEditView& view;
};

// The tables of one page or form paper: the page's table layer. It answers the element
// operations a page passes to each of its lists, and the operations of the two editors that
// run over every table of the page: finding cells, moving between them with the arrow keys,
// numbering cells and rulings, and the texts and names of cells in bulk. Rectangles are left,
// top, right, bottom in document units; a table is inside when its whole rectangle is.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/LinkList.h"
#include "content/CellHit.h"

class BaseFileIO;
class BaseTableHVLine;
class BaseTableLine;
class FontData;
class FrameText;
class GDI;
class PageView;
class StringList;
class Table;
class TableDLine;
class TableFrame;
class TableHLine;
class TableVLine;
struct TextReadContext;

class TableList : public LinkList {
 public:
  /// The start of bounds of an empty list.
  static constexpr int kFar = 0x7fff;
  /// The words after the tables of a list record newer than this version.
  static constexpr int kClosingWordsAfter = 256;
  static constexpr int kClosingWords = 3;

  /// Owning: the tables are deleted with the list.
  TableList() : LinkList(true) {}

  Table* FirstTable();
  Table* NextTable(const Table* table);

  // Element operations.
  /// The count of the tables inside, their records, then three zero words.
  [[nodiscard]] bool WriteInRect(BaseFileIO& stream, int x1, int y1, int x2, int y2);
  /// Reads a count and that many tables and appends them. The count is bounded by the bytes
  /// left; any failure leaves the list as it was before the call (error 1 unless the reader
  /// posted its own).
  /// Each table read is moved by (dx, dy).
  [[nodiscard]] bool ReadAppend(BaseFileIO& stream, const TextReadContext& context, int version,
                                int dx = 0, int dy = 0);
  /// Deletes all tables, then appends what the stream holds.
  [[nodiscard]] bool Read(BaseFileIO& stream, const TextReadContext& context, int version);
  /// Appends what the stream holds, moved by (dx, dy).
  [[nodiscard]] bool ReadAt(BaseFileIO& stream, const TextReadContext& context, int version, int dx,
                            int dy);

  // --- moving, scaling and copying tables (TableListCopy.cpp) ---
  void MoveAll(int dx, int dy, FontData* fonts);
  /// Scales the arrangement of the tables inside about the rectangle's corner by (sx, sy),
  /// moved by (dx, dy), each table scaled about its own corner. Nothing when both factors
  /// are 1.
  void ScaleInRect(int x1, int y1, int x2, int y2, double sx, double sy, int dx, int dy,
                   FontData* fonts);
  /// Each table inside scaled by the factor about its own corner; nothing for 1.
  void ResizeInRect(int x1, int y1, int x2, int y2, double factor, FontData* fonts);
  /// Each table inside of another size scaled to width x height (a size below 1 taken as 1).
  void SetSizeInRect(int x1, int y1, int x2, int y2, int width, int height, FontData* fonts);
  /// Nothing when both offsets are 0.
  void MoveInRect(int x1, int y1, int x2, int y2, int dx, int dy, FontData* fonts);
  /// A copy of the table appended and moved by (dx, dy); false (error 1) when it cannot be
  /// made.
  [[nodiscard]] bool AddCopy(Table& table, int dx, int dy, FontData* fonts);
  /// The other list's tables in place of this one's; on a failure the list is left empty.
  [[nodiscard]] bool CopyFrom(TableList& other, FontData* fonts);
  /// CopyFrom with the cells' texts not laid out: a kept copy, laid out when copied back.
  [[nodiscard]] bool CopyUnlaidFrom(TableList& other);
  /// Copies of the tables that lay inside the rectangle when the call began, moved by
  /// (dx, dy), into the target (this list without one); with skipExact a table whose
  /// rectangle is the given one is not copied. False at the first copy that fails.
  [[nodiscard]] bool CopyInRect(int x1, int y1, int x2, int y2, int dx, int dy, FontData* fonts,
                                TableList* target, bool skipExact);
  // --- end of moving, scaling and copying tables ---
  void DeleteInRect(int x1, int y1, int x2, int y2);
  /// The union of all rectangles; (0x7fff, 0x7fff, -0x7fff, -0x7fff) for an empty list.
  void GetBounds(int& x1, int& y1, int& x2, int& y2);
  /// The union of the rectangles of the tables inside replaces the rectangle; false (and
  /// unchanged) when none is inside.
  bool GetBoundsInRect(int& x1, int& y1, int& x2, int& y2);
  void UpdateAll(FontData* fonts);
  void ReleaseBitmaps(bool writeFirst);

  // --- hit tests across the tables (TableListFind.cpp) ---
  // A later table wins only when it is strictly better; distances are truncated and kNone
  // (0x7fff) stands for none.
  /// The table nearest to the point: per table the smallest of the distances to its
  /// rectangle's edges and to its nearest horizontal, vertical and diagonal ruling.
  Table* FindNearestTable(int x, int y, int& distance);
  /// The nearest ruling whose extent reaches the point's x (y); the shorter on a tie.
  TableHLine* FindNearestHLine(int x, int y, int& distance, int& length);
  TableVLine* FindNearestVLine(int x, int y, int& distance, int& length);
  TableDLine* FindNearestDLine(int x, int y, int& distance);
  /// The nearest horizontal ruling, or the nearest vertical one when that is strictly nearer.
  BaseTableHVLine* FindNearestHVLine(int x, int y, int& distance);
  /// The nearest ruling of any kind, in the slot of its kind (the others null): horizontal,
  /// vertical when strictly nearer, diagonal when strictly nearer than both.
  bool FindNearestRuling(int x, int y, TableHLine*& h, TableVLine*& v, TableDLine*& d,
                         int& distance);
  /// The ruling with the nearest end, its far end (anchor) and the distance.
  bool FindNearestLineEnd(int x, int y, BaseTableHVLine*& line, BaseTableHVLine*& anchor,
                          int& distance);
  /// The nearest crossing of a horizontal and a vertical ruling of one table.
  bool FindNearestCrossing(int x, int y, TableHLine*& h, TableVLine*& v, int& distance);
  /// The cell holding the point (or the four rulings enclosing it) in the table where it is
  /// smallest, so that a table lying on another one is found first; size its smaller side.
  bool FindCellAt(int x, int y, Table*& table, TableFrame*& cell, TableVLine*& l, TableHLine*& t,
                  TableVLine*& r, TableHLine*& b, int& size);
  bool FindCellAt(int x, int y, CellHit& hit) {
    return FindCellAt(x, y, hit.table, hit.cell, hit.left, hit.top, hit.right, hit.bottom,
                      hit.size);
  }
  /// The first cell, by the smallest left + top, of those inside the rectangle, else of those
  /// overlapping it, else of all; the grid areas without a cell get one for the search and
  /// the empty cells but the one found are removed again. False when there is none.
  bool FindFirstCellInRect(int x1, int y1, int x2, int y2, TableFrame*& cell, Table*& table);
  // --- end of hit tests across the tables ---

  // Cells across the tables.
  TableFrame* FindCellByName(const char* name, bool exact);
  /// The named cells of all tables in list order; null at the end.
  const char* FirstNamedCell(TableFrame*& cell);
  const char* NextNamedCell(TableFrame*& cell);
  /// The cell next to the given one in the direction of an arrow key (0x825 left, 0x826 up,
  /// 0x827 right, 0x828 down): the smallest distance along the key that is not negative, then
  /// the smallest offset across it, then the first in list order. Null when none. Unless
  /// named-only, the grid areas without a cell get one first (left, empty, for the caller to
  /// remove); a table whose cells cannot be made ends the search there.
  TableFrame* FindAdjacentCell(TableFrame* cell, int key, bool namedOnly);
  void RemoveEmptyCells(TableFrame* except);
  void SetCellKind(int kind, FontData* fonts);

  // Rulings and frames.
  /// The tables inside the rectangle take the border style or corner radius, or flip their
  /// opaque flag.
  void SetBorderStyleInRect(int x1, int y1, int x2, int y2, int style);
  void SetCornerRadiusInRect(int x1, int y1, int x2, int y2, int radius);
  void ToggleOpaqueInRect(int x1, int y1, int x2, int y2);
  /// Of the horizontal rulings of any table that reach x, the nearest at or above y and the
  /// nearest below it, within 10000 either way; true when both exist. The first found wins
  /// on equal positions.
  bool FindHLinesAround(int x, int y, BaseTableHVLine*& above, BaseTableHVLine*& below);
  /// The same with the axes exchanged: vertical rulings that reach y, left and right of x.
  bool FindVLinesAround(int x, int y, BaseTableHVLine*& left, BaseTableHVLine*& right);

  // Numbering. Each setter returns the next free number; with a view, every label that
  // changes is repainted there.
  /// A numbered cell loses its number and the higher ones close the gap; an unnumbered one
  /// takes the number and the cells from it on move up by one.
  int SetOrderNumber(TableFrame* cell, int number, PageView* view = nullptr);
  int SetFieldNumber(TableFrame* cell, int number, PageView* view = nullptr);
  int GetMaxFieldNumber();
  /// The same for the labels of horizontal and vertical rulings, except that a new label
  /// moves no other.
  int SetLineNumber(BaseTableHVLine* line, int number, PageView* view = nullptr);
  void ClearOrderNumbers();
  void ClearFieldNumbers();
  void ClearNames();
  void ClearNotes();
  void ClearLineNumbers();
  /// Every numbered cell gets the text, cut to 79 bytes at a character boundary, as its note.
  void SetNoteOfNumberedCells(const char* text);

  // Texts of all cells.
  /// Every numbered cell, the source too, gets a copy of the source's displayed text and its
  /// margins, or loses its displayed text when the source has none, and is laid out. A copy
  /// that cannot be made posts error 1 and leaves that cell's text as it was.
  void CopyTextToNumberedCells(TableFrame* source, FontData* fonts);
  /// Every numbered cell takes the source's margins, and its own text the character format
  /// of the style text when one is given, else of the source's displayed text.
  void CopyFormatToNumberedCells(TableFrame* source, FrameText* style, FontData* fonts);
  /// Appends the displayed texts of the numbered cells, in the order of their numbers, to
  /// the target's displayed text (made with the first one's format and margins when it has
  /// none); the numbers are cleared. Stops with error 1 when memory runs out.
  void JoinNumberedCellTexts(TableFrame* target, FontData* fonts);
  /// The characters of every cell's own text.
  std::int32_t CountWords();
  /// Each conversion runs over the whole own text of every cell; true when it found
  /// something to convert in any of them.
  bool ConvertRange(int kind);
  bool ConvertPunctuation();
  bool ConvertSpecialCodes(int fromConvention, int toConvention);
  /// Clears the selection in every cell's displayed and own text.
  void ClearSelection();
  /// Whether a displayed text holds a form-overlay marker.
  bool HasOverlayMarker();

  // --- drawing and rulings across the tables (TableListDraw.cpp, TableListBroadcast.cpp) ---
  /// Each table drawn in list order, moved by (dx, dy).
  void Draw(GDI& gdi, int dx, int dy);
  void DrawOrderNumbers(GDI& gdi);
  void DrawFieldNumbers(GDI& gdi);
  void DrawLineNumbers(GDI& gdi);

  /// The operation of each table on its rulings in the rectangle.
  void DeleteLinesInRect(int x1, int y1, int x2, int y2, FontData* fonts);
  void ToggleHiddenInRect(int x1, int y1, int x2, int y2);
  void SetLineAttributesInRect(int x1, int y1, int x2, int y2, int width, int style,
                               std::int32_t colour);
  void SetLineWidthInRect(int x1, int y1, int x2, int y2, int value);
  void SetLineStyleInRect(int x1, int y1, int x2, int y2, int value);
  void SetLineColorInRect(int x1, int y1, int x2, int y2, std::int32_t value);
  void SetDLineFillsInRect(int x1, int y1, int x2, int y2, int pattern, int mode,
                           std::int32_t colour);
  /// Every cell inside the rectangle takes the fill, the grid areas without a cell given one
  /// first in every table that reaches the rectangle. False when cells cannot be made: the
  /// tables after that one are left alone.
  bool SetFillInRect(int x1, int y1, int x2, int y2, int pattern, int mode, std::int32_t colour);
  /// The table operations on every table that reaches the rectangle.
  void DistributeHLines(int x1, int y1, int x2, int y2, int step, FontData* fonts);
  void DistributeVLines(int x1, int y1, int x2, int y2, int step, FontData* fonts);
  /// False at the first table whose erase fails; the tables after it are left alone.
  bool EraseHSegmentsInRect(int x1, int y1, int x2, int y2, FontData* fonts);
  bool EraseVSegmentsInRect(int x1, int y1, int x2, int y2, FontData* fonts);
  void SnapNumberedLines(int position, FontData* fonts);

  /// On the given rulings, each in its own table; any of them may be null.
  void ToggleHiddenLines(TableHLine* h, TableVLine* v, TableDLine* d);
  /// Deletes the rulings with all that ends on them, and repairs the cells of their tables.
  void DeleteLines(TableHLine* h, TableVLine* v, TableDLine* d, FontData* fonts);
  void SetLineAttributes(BaseTableLine* line, int width, int style, std::int32_t colour);
  void SetLineWidth(BaseTableLine* line, int value);
  void SetLineStyle(BaseTableLine* line, int value);
  void SetLineColor(BaseTableLine* line, std::int32_t value);
  /// Sets the distance between two parallel rulings: with aMoves A goes to `distance` before
  /// B, else B to `distance` after A. Within one table the ruling moves within its limits;
  /// across two the whole table of the moving ruling moves. Nothing for rulings that are not
  /// parallel.
  void MoveLineBetween(BaseTableHVLine* a, BaseTableHVLine* b, int distance, bool aMoves,
                       FontData* fonts);
  // --- end of drawing and rulings across the tables ---

  // Names in bulk.
  /// Names every numbered cell after the base name's text and its number k as text followed
  /// by k + start - 1, the start being the base name's number (at least 1). With the shift
  /// flag an unnumbered cell named text and m >= start becomes text and m + the largest k.
  void NumberCellsByOrder(const char* baseName, bool shiftOthers);
  /// Names the empty ruled cells of all tables by their labels and by number, the tables
  /// taken in the reading order with one running number from 1. The field styles and name
  /// aliases come from the document type's templates under the base directory; false when
  /// they cannot be read (nothing changed) or a cell cannot be named.
  [[nodiscard]] bool ApplyFieldTemplate(const char* base, int docType, const char* baseName,
                                        int order, bool byLabel, bool twoTitles, bool unique);
  /// The distinct text parts of the names of all cells, numbers dropped, added to the empty
  /// list; false when the list cannot take one.
  [[nodiscard]] bool CollectFieldNames(StringList& list);

 private:
  /// Every cell of every table in list order.
  std::vector<TableFrame*> AllCells();
  std::vector<BaseTableHVLine*> AllHVLines();
  /// The cell with the smallest order number above 0, the first of equal ones; null when none.
  TableFrame* LowestNumberedCell();
  bool FindLinesAround(int along, int across, bool horizontal, BaseTableHVLine*& before,
                       BaseTableHVLine*& after);
  /// The count of the tables the bytes left can hold at the least.
  static std::int64_t MostTables(BaseFileIO& stream);
  bool ForEachOwnText(const std::function<std::int32_t(FrameText&)>& convert);

  Table* namedCursor = nullptr;
};

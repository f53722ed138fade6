// A ruled grid: horizontal, vertical and diagonal rulings and the cells between them, each cell
// held by its four bounding rulings. The four border rulings live inside the table itself, so
// that a table never exists without them; they are entries 0 and 1 of the horizontal and
// vertical lists and are never deleted from them. Every other ruling and every cell is the
// table's and is deleted with it.
#pragma once

#include <cstdint>
#include <vector>

#include "base/LinkList.h"
#include "base/Object.h"
#include "content/TableHLine.h"
#include "content/TableVLine.h"

class BaseFileIO;
class BaseTableLine;
class DefaultFrameStyleList;
class FrameText;
class NameAliasList;
class FontData;
class GDI;
class TableDLine;
class TableFrame;
struct TextReadContext;

class Table : public Object {
 public:
  // Border styles.
  static constexpr int kSingle = 0;
  static constexpr int kDouble = 1;
  static constexpr int kThickThin = 2;
  static constexpr int kThinThick = 3;
  // Corner flags.
  static constexpr int kTopLeft = 1;
  static constexpr int kTopRight = 2;
  static constexpr int kBottomRight = 4;
  static constexpr int kBottomLeft = 8;
  static constexpr int kDefaultRadius = 100;
  static constexpr std::uint8_t kOpaque = 0x01;
  /// The version the writer writes, and the oldest one read.
  static constexpr int kVersion = 260;
  static constexpr int kOldestVersion = 256;
  /// Header: style, corners, radius, flags, four counts, header sum and a spare int32.
  static constexpr int kHeaderRecord = 1 + 1 + 2 + 1 + 4 * 4 + 4 + 4;
  /// Indices of the two ends of a horizontal or vertical ruling.
  static constexpr int kEndsRecord = 2 * 4;

  /// A table with its four borders, null (error 1) when it cannot be made. The borders take
  /// the ordered sides of the rectangle and the line attributes.
  static Table* Create(int x1, int y1, int x2, int y2, int width, int style, std::int32_t colour);
  ~Table() override;
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  void GetBorderLines(TableVLine*& left, TableHLine*& top, TableVLine*& right, TableHLine*& bottom);
  bool IsBorderLine(const BaseTableLine* line) const;
  void GetRect(int& x1, int& y1, int& x2, int& y2) const;

  int GetBorderStyle() const { return borderStyle; }
  /// Rescales each border's width from the old style's share to the new style's.
  void SetBorderStyle(int style);
  int GetCornerFlags() const { return cornerFlags; }
  void SetCornerFlags(int value) { cornerFlags = static_cast<std::uint8_t>(value); }
  int GetCornerRadius() const { return cornerRadius; }
  void SetCornerRadius(int value) { cornerRadius = static_cast<std::int16_t>(value); }
  bool IsOpaque() const { return (flags & kOpaque) != 0; }
  void SetOpaque(bool on);
  /// The radius drawn: at most the width and the height, and at most half of a side whose
  /// two corners are both rounded.
  int GetEffectiveCornerRadius() const;

  LinkList& GetHLines() { return hLines; }
  LinkList& GetVLines() { return vLines; }
  LinkList& GetDLines() { return dLines; }
  LinkList& GetCells() { return cells; }

  /// The table's rectangle lies inside the given one, edges included.
  bool IsInsideRect(int x1, int y1, int x2, int y2) const;
  bool IsOutsideRect(int x1, int y1, int x2, int y2) const;

  /// The first cell of that name; not exact compares the text part of the cell's name, less
  /// its number.
  TableFrame* FindCellByName(const char* name, bool exact);
  /// The name of the first (next, from the cursor) cell with a name; null at the end.
  const char* FirstNamedCell(TableFrame*& cell);
  const char* NextNamedCell(TableFrame*& cell);

  /// Lays every cell out, clearing its dirty rectangles.
  void RelayoutCells(FontData* fonts);
  /// Deletes every empty cell but the given one.
  void RemoveEmptyCells(TableFrame* except);

  [[nodiscard]] bool Write(BaseFileIO& file);
  /// Reads the record of versions 256-260 into a table fresh from Create(0, 0, 0, 0, ...).
  /// A failed read leaves a partly built table for the caller to delete.
  [[nodiscard]] bool Read(BaseFileIO& file, const TextReadContext& context, int version);

  // --- grid editing -------------------------------------------------------------------------
  // The repair passes and the editing operations of the grid join here.
  static constexpr int kNone = 0x7fff;

  // Hit tests (TableHitTest.cpp). Distances are truncated; kNone stands for none.
  int NearestCorner(int x, int y) const;
  TableHLine* FindNearestHLine(int x, int y, int& distance, int& length);
  TableVLine* FindNearestVLine(int x, int y, int& distance, int& length);
  TableDLine* FindNearestDLine(int x, int y, int& distance);
  bool FindEnclosingLines(int x, int y, TableVLine*& l, TableHLine*& t, TableVLine*& r,
                          TableHLine*& b);
  /// The cell holding the point, or the enclosing rulings; size is the smaller side.
  bool FindCellAt(int x, int y, TableFrame*& cell, TableVLine*& l, TableHLine*& t, TableVLine*& r,
                  TableHLine*& b, int& size);
  TableFrame* FindCellByLines(TableFrame* cell);
  /// The vertical rulings crossing the ruling nearest left of x and at or right of x.
  bool FindLinesAcross(TableHLine* line, int x, TableVLine*& before, TableVLine*& after);
  bool FindLinesAcross(TableVLine* line, int y, TableHLine*& before, TableHLine*& after);

  // Building (TableGrid.cpp).
  bool AddHLine(int y, TableVLine* a, TableVLine* b, int width, int style, std::int32_t colour,
                FontData* fonts);
  bool AddVLine(int x, TableHLine* a, TableHLine* b, int width, int style, std::int32_t colour,
                FontData* fonts);
  bool AddDLine(TableVLine* v1, TableHLine* h1, TableVLine* v2, TableHLine* h2, int width,
                int style, std::int32_t colour);
  TableFrame* AddCell(TableVLine* l, TableHLine* t, TableVLine* r, TableHLine* b);
  void RemoveCell(TableFrame* cell);
  bool CanSplit(TableVLine* v1, TableHLine* h1, TableVLine* v2, TableHLine* h2);
  bool SplitRect(TableVLine* v1, TableHLine* h1, TableVLine* v2, TableHLine* h2, int rows,
                 int columns, int width, int style, std::int32_t colour, FontData* fonts);
  /// Cells for the grid's areas that have none; false when out of memory.
  bool RebuildCells();
  bool CopyFrom(Table& other, FontData* fonts);
  /// CopyFrom without laying out the copied cells' texts: for a copy that is only kept, and
  /// copied back (and so laid out) before it is shown.
  bool CopyUnlaidFrom(Table& other);
  /// Top border, the inner rulings by position (list order among equals), bottom border.
  std::vector<BaseTableHVLine*> GridOrder(bool horizontal);

  // Deleting and repairing (TableRepair.cpp).
  void MarkHLineDeleted(TableHLine* line);
  void MarkVLineDeleted(TableVLine* line);
  void MarkLineDeleted(BaseTableLine* line);
  void DeleteDLine(TableDLine* line);
  void FinishDelete(FontData* fonts);
  void DeleteLinesInRect(int x1, int y1, int x2, int y2, FontData* fonts);
  void PruneLines(FontData* fonts);
  void SplitCellsByLines(FontData* fonts);
  void RepairCells(FontData* fonts);

  // Erasing pieces of rulings (TableGridErase.cpp).
  bool EraseHSegment(TableHLine* line, TableVLine* a, TableVLine* b, FontData* fonts);
  bool EraseVSegment(TableVLine* line, TableHLine* a, TableHLine* b, FontData* fonts);
  bool EraseHSegmentAt(TableHLine* line, int x, FontData* fonts);
  bool EraseVSegmentAt(TableVLine* line, int y, FontData* fonts);
  bool EraseHSegmentsInRect(int x1, int y1, int x2, int y2, FontData* fonts);
  bool EraseVSegmentsInRect(int x1, int y1, int x2, int y2, FontData* fonts);
  void ReattachHLineEnd(TableHLine* line, TableVLine* anchor, int x, FontData* fonts);
  void ReattachVLineEnd(TableVLine* line, TableHLine* anchor, int y, FontData* fonts);

  // Ruling attributes and moves (TableLines.cpp).
  void ToggleHidden(BaseTableLine* line);
  void SetLineWidth(BaseTableLine* line, int value);
  void SetLineStyle(BaseTableLine* line, int value);
  void SetLineColor(BaseTableLine* line, std::int32_t value);
  void SetLineAttributes(BaseTableLine* line, int width, int style, std::int32_t colour);
  void ToggleHiddenInRect(int x1, int y1, int x2, int y2);
  void SetLineAttributesInRect(int x1, int y1, int x2, int y2, int width, int style,
                               std::int32_t colour);
  void SetLineWidthInRect(int x1, int y1, int x2, int y2, int value);
  void SetLineStyleInRect(int x1, int y1, int x2, int y2, int value);
  void SetLineColorInRect(int x1, int y1, int x2, int y2, std::int32_t value);
  void SetDLineFillsInRect(int x1, int y1, int x2, int y2, int pattern, int mode,
                           std::int32_t colour);
  void GetHLineLimits(TableHLine* line, int& low, int& high);
  void GetVLineLimits(TableVLine* line, int& low, int& high);
  void GetLineLimits(BaseTableHVLine* line, int& low, int& high);
  void MoveLine(BaseTableHVLine* line, int position, FontData* fonts);
  /// Moves the ruling and every parallel one at or beyond it by the same distance, no lower
  /// than its limits allow nor so far that the far border passes a ruling that stays. Like
  /// `MoveLine`, it leaves collinear pieces apart for a drag to go on; `JoinCollinearPieces`
  /// ends the drag.
  void StretchAt(BaseTableHVLine* line, int position, FontData* fonts);
  void Move(int dx, int dy, FontData* fonts);
  void Scale(double sx, double sy, FontData* fonts);
  // --- end of grid editing ------------------------------------------------------------------

  // --- ends, crossings, the first cell and joining pieces (TableHitTestEnds.cpp) ---
  /// The horizontal or vertical ruling with an end nearest to the point, that distance, and
  /// the ruling's other end (the end ruling farther from the point along the ruling's axis,
  /// the higher one on a tie): the anchor kept while the near end is dragged. Null with
  /// distance kNone when the table has no such ruling.
  BaseTableHVLine* FindNearestLineEnd(int x, int y, int& distance, BaseTableHVLine*& anchor);
  /// The crossing of a horizontal and a vertical ruling nearest to the point. With a
  /// reference point (neither coordinate kNone) only crossings from which both rulings go on
  /// toward the reference count. False (both null, distance kNone) when none.
  bool FindNearestCrossing(int x, int y, int refX, int refY, TableHLine*& h, TableVLine*& v,
                           int& distance);
  /// The cell (or the enclosing rulings) one unit inside the top-left corner; for a table
  /// without width or height the first cell, or the four borders when it has none.
  bool FindTopLeftCell(TableFrame*& cell, TableVLine*& l, TableHLine*& t, TableVLine*& r,
                       TableHLine*& b);
  /// Joins collinear rulings that overlap, or that meet end to end where no ruling across
  /// reaches the joint from one side, and repairs the cells (TableGridErase.cpp). With
  /// `around`, only the rulings collinear with it.
  void JoinCollinearPieces(FontData* fonts, const BaseTableHVLine* around = nullptr);
  // --- end of ends, crossings, the first cell and joining pieces ---
  // --- field naming (TableNaming.cpp) ---
  /// Names the table's eligible cells: cells with no name and no words, wider and higher
  /// than 45 and ruled on all four sides by shown rulings. By label (with the flag) each
  /// takes the alias of the label's text on its left, above or on its right, with the
  /// group header before it (with the two-title flag). The cells left then take, in the
  /// reading order, a unique name (with the unique flag) or the base name and the counter,
  /// which counts on. False when a text or a name cannot be given.
  [[nodiscard]] bool AutoNameCells(DefaultFrameStyleList& styles, NameAliasList& aliases,
                                   const char* baseName, int* counter, int order, bool byLabel,
                                   bool twoTitles, bool unique);
  /// Whether rectangle a comes before rectangle b in the reading order (0 rows from the left,
  /// 1 columns from the top, 2 rows from the right, 3 columns from the right).
  static bool Precedes(int order, int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2,
                       int by2);
  // --- end of field naming ---
  // --- drawing (TableDraw.cpp) ---
  /// The opaque background, the diagonal fills, the cells with their fills and texts, and
  /// the rulings, moved by (dx, dy).
  void Draw(GDI& gdi, int dx, int dy);
  /// Fills the rectangle clipped by the rounded corners: inner mode follows the inner edge of
  /// the rounded border (arc radius R less 2/5 of the side's border), outer mode its outer
  /// edge (R plus 2/5).
  void FillRounded(GDI& gdi, int x1, int y1, int x2, int y2, int radius, int pattern, int mode,
                   std::int32_t colour, std::int32_t colour2, bool inner, int dx, int dy);
  /// Cuts the part of the segment that lies in a rounded corner's region, outside its circle
  /// of radius `radius` less 2/5 of the side's width; false when nothing is left. Negative
  /// widths widen the circles.
  bool ClipToCorners(int& x1, int& y1, int& x2, int& y2, int radius, int leftWidth, int rightWidth);
  void DrawRulings(GDI& gdi, int dx, int dy);
  void DrawOrderNumbers(GDI& gdi);
  void DrawFieldNumbers(GDI& gdi);
  void DrawLineNumbers(GDI& gdi);
  /// Sets every ruling's label to 0 without repainting.
  void ClearLineNumbers();
  // --- end of drawing ---
  // --- spacing and snapping rulings (TableDistribute.cpp) ---
  /// The first horizontal ruling in the rectangle, in grid order, is the anchor and the others
  /// in it take label 1. Every labelled ruling from the anchor on is then placed `step` below
  /// the one before, rulings side by side sharing a row (the anchor's position itself for a
  /// negative step), each within its limits unless the bottom border is labelled; the labels
  /// are cleared.
  void DistributeHLines(int x1, int y1, int x2, int y2, int step, FontData* fonts);
  /// The same with the axes exchanged.
  void DistributeVLines(int x1, int y1, int x2, int y2, int step, FontData* fonts);
  /// Every labelled horizontal and vertical ruling moves to the position, within its limits.
  void SnapNumberedLines(int position, FontData* fonts);
  // --- end of spacing and snapping rulings ---

 private:
  Table(int x1, int y1, int x2, int y2, int width, int style, std::int32_t colour);
  /// Reads nH horizontal or nV vertical rulings; the first two go into the borders.
  bool ReadRulings(BaseFileIO& file, std::int32_t& sum, LinkList& list, std::int32_t count,
                   bool horizontal);
  bool ReadEnds(BaseFileIO& file, std::int32_t& sum, LinkList& list, LinkList& other);
  bool ReadDiagonals(BaseFileIO& file, std::int32_t& sum, std::int32_t count, int version);
  bool ReadCells(BaseFileIO& file, std::int32_t& sum, std::int32_t count, int version,
                 const TextReadContext& context);
  /// Deletes every ruling but the borders, every diagonal and every cell.
  void DeleteContents();
  const char* NamedCellFrom(Object* start, TableFrame*& cell);
  // --- field naming helpers (TableNaming.cpp) ---
  /// The last label cell on the left, else above, else on the right (side 0, 1, 2).
  TableFrame* FindLabel(TableFrame& cell, int& side);
  TableFrame* FindGroupHeader(TableFrame& label, int side);
  /// A displayed text with the format given, for a cell that has none; false: error 1.
  static bool GiveText(TableFrame& cell, FrameText* format);
  bool NameByLabel(TableFrame& cell, DefaultFrameStyleList& styles, NameAliasList& aliases,
                   bool twoTitles);
  /// The first eligible cell with no order number in the reading order.
  TableFrame* FirstInOrder(int order);
  // --- end of field naming helpers ---

  TableHLine top;
  TableHLine bottom;
  TableVLine left;
  TableVLine right;
  std::uint8_t borderStyle = kSingle;
  std::uint8_t cornerFlags = 0;
  std::int16_t cornerRadius = kDefaultRadius;
  std::uint8_t flags = 0;
  LinkList hLines{false};
  LinkList vLines{false};
  LinkList dLines{false};
  LinkList cells{false};
  TableFrame* namedCursor = nullptr;
};

// The graphics layer of a page: its figures in drawing order (later ones over earlier ones),
// the builders behind the editors' drawing commands, the operations every element list of a
// page answers over a rectangle, and the layer record. A figure lies inside a rectangle when
// its bounds do, edges included. Rectangles are left, top, right, bottom.
#pragma once

#include <cstdint>

#include "base/LinkList.h"
#include "base/Object.h"

class BaseFileIO;
class BaseGraph;
class ConnectGraph;
class FontData;
class GDI;
class GroupGraph;
struct TextReadContext;

class GraphData : public Object {
 public:
  /// The version the records of figures are written in.
  static constexpr int kVersion = 260;

  GraphData();
  GraphData(const GraphData&) = delete;
  GraphData& operator=(const GraphData&) = delete;
  ~GraphData() override;

  // --- the list ----------------------------------------------------------------------------
  void Clear();
  LinkList& GetList() { return figures; }
  bool HasFigures() const { return !figures.IsEmpty(); }
  bool AppendFigure(GroupGraph* figure);
  /// First (after null) or after another figure.
  bool InsertFigure(GroupGraph* after, GroupGraph* figure);
  void RemoveFigure(GroupGraph* figure);
  void DeleteGroup(GroupGraph* figure);

  // --- building figures (GraphDataBuild.cpp) -------------------------------------------------
  // Width, style and colour are the line attributes of every piece made.
  /// A new figure holding the piece alone; on a failure the piece stays the caller's.
  bool AddShape(BaseGraph* piece, FontData* font);
  /// A new figure holding the chain; on a failure the chain stays the caller's.
  bool AddChain(ConnectGraph* chain, FontData* font);
  /// A new figure with one empty chain; null (error 1) when it cannot be made.
  ConnectGraph* NewChain(FontData* font);
  /// A straight line from the chain's end to the point; the first point of an empty chain is
  /// a line of length 0 that the next point stretches. A point equal to the end adds nothing.
  bool AddLineTo(ConnectGraph* chain, int x, int y, int width, int style, std::int32_t colour,
                 FontData* font);
  /// On a failure the chain's whole figure is deleted.
  bool AddLinesTo(ConnectGraph* chain, int n, const int* xs, const int* ys, int width, int style,
                  std::int32_t colour, FontData* font);
  /// Closes a chain of more than one piece; otherwise the chain's figure is deleted.
  bool ClosePolygon(ConnectGraph* chain, FontData* font);
  void DeleteChainFigure(ConnectGraph* chain);
  bool AddPolygon(int n, const int* xs, const int* ys, int width, int style, std::int32_t colour,
                  FontData* font);
  bool AddTriangle(int x0, int y0, int x1, int y1, int x2, int y2, int width, int style,
                   std::int32_t colour, FontData* font);
  /// The midpoints of the box's sides, clockwise from the top.
  bool AddDiamond(int left, int top, int right, int bottom, int width, int style,
                  std::int32_t colour, FontData* font);
  /// Two edges through (x0, y0) and (x1, y1), shifted by the drag from (x1, y1) to (x2, y2):
  /// horizontal edges when the drag is mostly horizontal, else vertical ones.
  bool AddParallelogram(int x0, int y0, int x1, int y1, int x2, int y2, int width, int style,
                        std::int32_t colour, FontData* font);
  /// The arc and the two lines to and from the centre, closed.
  bool AddSector(int cx, int cy, int r, int start, int end, int width, int style,
                 std::int32_t colour, FontData* font);
  /// n vertices on the circle from angle 0 clockwise; false for n below 3. A failure leaves
  /// the vertices added so far.
  bool AddRegularPolygon(int cx, int cy, int r, int n, int width, int style, std::int32_t colour,
                         FontData* font);

  // --- operations of a page's element lists -------------------------------------------------
  void Draw(GDI& gdi, int dx, int dy) const;
  void MoveAll(int dx, int dy, FontData* font);
  /// Null when nothing is nearer than BaseGraph::kFarAway.
  BaseGraph* FindNearestPiece(int x, int y, int& distance) const;
  BaseGraph* FindNearestEnd(int x, int y, int& handle, int& distance) const;
  /// Inverted extremes for an empty layer.
  void GetBounds(int& left, int& top, int& right, int& bottom) const;
  /// The union of the bounds of the figures inside replaces the rectangle; false and the
  /// rectangle unchanged when none is.
  bool GetBoundsInRect(int& left, int& top, int& right, int& bottom) const;
  /// The layer record of the figures inside.
  [[nodiscard]] bool WriteInRect(BaseFileIO& file, int left, int top, int right, int bottom) const;
  /// Appends the figures of a layer record moved by (dx, dy). On any failure every figure
  /// this call appended is removed again.
  [[nodiscard]] bool ReadAppend(BaseFileIO& file, int dx, int dy, int version,
                                const TextReadContext& context);
  [[nodiscard]] bool ReadAt(BaseFileIO& file, int dx, int dy, int version,
                            const TextReadContext& context);
  /// Clears the layer and reads at offset 0.
  [[nodiscard]] bool Read(BaseFileIO& file, int version, const TextReadContext& context);
  void DeleteInRect(int left, int top, int right, int bottom);
  void MoveInRect(int left, int top, int right, int bottom, int dx, int dy, FontData* font);
  /// Scales the figures inside about the rectangle's top-left corner and shifts them.
  void ScaleInRect(int left, int top, int right, int bottom, float sx, float sy, int dx, int dy,
                   FontData* font);
  void ScaleAll(float sx, float sy, FontData* font);
  /// Each figure inside scaled by f about its own top-left corner.
  void ResizeInRect(int left, int top, int right, int bottom, float f, FontData* font);
  /// Each figure inside scaled to the size about its own top-left corner.
  void SetSizeInRect(int left, int top, int right, int bottom, int width, int height,
                     FontData* font);
  /// Copies of the figures inside, at the offset, into the target (this layer when null).
  bool CopyInRect(int left, int top, int right, int bottom, int dx, int dy, FontData* font,
                  GraphData* target);
  bool AddCopy(GroupGraph& figure, int dx, int dy, FontData* font);
  bool CopyFrom(GraphData& other, FontData* font);
  /// Every figure lays its text out again.
  void UpdateAll(FontData* font);

  // --- graphics-specific operations ---------------------------------------------------------
  /// On every chain whose own bounds lie inside.
  void SetLineAttributesInRect(int left, int top, int right, int bottom, int width, int style,
                               std::int32_t colour);
  void SetLineWidthInRect(int left, int top, int right, int bottom, int width);
  void SetLineStyleInRect(int left, int top, int right, int bottom, int style);
  void SetLineColorInRect(int left, int top, int right, int bottom, std::int32_t colour);
  /// On every fillable figure inside.
  void SetFillInRect(int left, int top, int right, int bottom, int pattern, int mode,
                     std::int32_t colour, int reserved);
  /// Cuts the piece out of its figure; a figure left without chains is deleted.
  bool RemovePiece(BaseGraph* piece, FontData* font);
  /// Deletes the figures inside, then every piece inside one by one.
  void DeletePiecesInRect(int left, int top, int right, int bottom, FontData* font);
  /// The fillable figure around the point with the smallest shorter side, and that side;
  /// null and 0x7fff when there is none.
  GroupGraph* FindTextFigure(int x, int y, int& size) const;

  // Texts along the figures.
  void ReleaseTextBitmaps(bool writeFirst);
  std::int32_t CountTextWords() const;
  /// Each true when any figure's text changed; every figure is visited.
  bool ConvertTexts(int conversion);
  bool ConvertTextPunctuation();
  bool ConvertTextSpecialCodes(int fromSet, int toSet);
  void ClearTextSelections();

 private:
  /// A new empty figure at the end; null (error 1) when it cannot be made.
  GroupGraph* AppendNewFigure();
  /// The figure holding the chain; null for a chain of no figure of this layer.
  GroupGraph* FigureOf(const ConnectGraph* chain) const;
  /// Each figure inside, with a pointer taken before the figure is handled.
  template <typename Action>
  void ForEachInside(int left, int top, int right, int bottom, Action action);
  /// Moves the figure so that its top-left corner goes from (fl, ft) to its scaled place about
  /// (left, top), then scales it.
  static void ScaleAbout(GroupGraph& figure, int left, int top, float sx, float sy, int dx, int dy,
                         FontData* font);

  LinkList figures;
};

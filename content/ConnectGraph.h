// A chain of figure pieces joined end to start, open or closed: the middle level of a drawing
// between the pieces and the figure that holds chains with a fill. A circle or a whole ellipse
// is always the only piece of its chain and makes the chain closed.
#pragma once

#include <cstdint>

#include "base/DoubleLinkList.h"
#include "base/Object.h"

class BaseFileIO;
class BaseGraph;
class FontData;
class GDI;
class GroupGraph;

class ConnectGraph : public Object {
 public:
  explicit ConnectGraph(GroupGraph* figure = nullptr);
  ConnectGraph(const ConnectGraph&) = delete;
  ConnectGraph& operator=(const ConnectGraph&) = delete;
  ~ConnectGraph() override;

  /// An empty piece of the type code, not yet in any chain; an unknown code posts error 17
  /// and gives null, as does a failed allocation.
  static BaseGraph* NewPiece(int type);

  /// Deletes every piece and opens the chain.
  void Clear();
  bool IsEmpty() const { return pieces.IsEmpty(); }
  bool IsClosed() const { return closed != 0; }
  DoubleLinkList& GetPieces() { return pieces; }
  GroupGraph* GetGroup() const { return group; }
  void SetGroup(GroupGraph* figure) { group = figure; }
  int GetTotalLength() const { return totalLength; }
  BaseGraph* FirstPiece() const;
  BaseGraph* LastPiece() const;
  /// The first piece's start and the last piece's end; the chain must not be empty.
  void GetStart(int& x, int& y) const;
  void GetEnd(int& x, int& y) const;

  /// Refused (false, nothing changed, no error) on a closed chain, for a circle or ellipse
  /// into a chain that is not empty, or when the list cannot take the piece. A circle or
  /// ellipse closes the chain.
  bool AppendPiece(BaseGraph* piece, FontData* font);
  /// Inserts first (after null) or after the given piece; the closed flag is not tested.
  bool InsertPiece(BaseGraph* after, BaseGraph* piece, FontData* font);
  /// The total length as the int16 sum of the pieces' lengths; the figure then follows.
  void UpdateLength(FontData* font);

  /// Joins the last end to the first start with a line when they differ; false when the line
  /// cannot be made or appended.
  bool Close(FontData* font);
  /// Removes and deletes the piece, cutting the chain there; a closed chain is first turned
  /// so that it runs from the piece's end round to its start. The pieces after a middle piece
  /// of an open chain go to a new chain of the figure; without a figure that is refused
  /// (false, nothing changed).
  bool Split(BaseGraph* piece, FontData* font);
  /// Moves the other chain so that it starts at this chain's end and takes all its pieces;
  /// the other chain is left empty.
  void Join(ConnectGraph& other, FontData* font);
  void MovePieces(int dx, int dy);

  /// Conversions of one piece into another type between the same ends, keeping the line
  /// attributes; on a failure error 1 is posted and the chain is unchanged.
  bool ToLine(BaseGraph* piece);
  bool ToZavonCurve(BaseGraph* piece, int x, int y);
  bool ToBezier(BaseGraph* piece, int x1, int y1, int x2, int y2);
  bool ToP3Circle(BaseGraph* piece, int x, int y);
  /// Cuts a straight line at (x, y) into two.
  bool SplitLine(BaseGraph* piece, int x, int y, FontData* font);
  /// Moves one piece and the joined ends of its neighbours; refused when a neighbour's ends
  /// are not free.
  bool MovePiece(BaseGraph* piece, int dx, int dy, FontData* font);
  /// Sets one handle and keeps the neighbours joined; refused (the handle set back) when a
  /// moved joint belongs to a neighbour whose ends are not free.
  bool ApplyHandle(BaseGraph* piece, int handle, int x, int y, FontData* font);
  /// Turns a dragged position into the handle's value by the piece's type, then ApplyHandle.
  /// A held angle other than kNoHeldAngle stands for the dragged angle's value at the start.
  bool ReshapePiece(BaseGraph* piece, int handle, int x, int y, FontData* font, int heldAngle);
  static constexpr int kNoHeldAngle = 0x7fff;

  void SetLineAttributes(int width, int style, std::int32_t colour);
  void SetLineWidth(int width);
  void SetLineStyle(int style);
  void SetLineColor(std::int32_t colour);

  /// The first piece nearest to the point and its distance; null when none is nearer than
  /// BaseGraph::kFarAway.
  BaseGraph* FindNearestPiece(int x, int y, int& distance) const;
  /// The piece with the nearest handle; on a tie a handle that is no point wins.
  BaseGraph* FindNearestEnd(int x, int y, int& handle, int& distance) const;
  /// The union of the pieces' bounds; an empty chain gives inverted extremes.
  void GetBounds(int& left, int& top, int& right, int& bottom) const;
  bool IsInside(int left, int top, int right, int bottom) const;
  /// The point `distance` along the chain and a direction there; past the end the last
  /// piece's end.
  void PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const;
  /// Scales the chain about the top-left corner of its bounds. Circles and circle arcs
  /// stretched unevenly become ellipses and elliptic arcs, a three-point arc an elliptic arc
  /// (a line when its points lie on one line).
  void Scale(float sx, float sy, FontData* font);
  /// Replaces the pieces by copies of the other chain's; the copies made stay on a failure.
  bool CopyFrom(const ConnectGraph& other, FontData* font);

  /// The whole chain with the first piece's attributes; arrow heads only at the chain's ends
  /// and one dash phase running on across the joints.
  void Draw(GDI& gdi, int dx, int dy) const;
  void DrawOutline(GDI& gdi, int dx, int dy) const;

  /// The chain record: closed flag, piece count, the piece records. Documents of version 257
  /// and earlier store the flag as int16 and count a closed chain as -1 in the sum.
  [[nodiscard]] bool Write(BaseFileIO& file, std::int32_t& sum) const;
  [[nodiscard]] bool Read(BaseFileIO& file, std::int32_t& sum, int version);

  /// The newest version that stores the closed flag as int16.
  static constexpr int kLastWideFlagVersion = 257;

 private:
  /// Moves the pieces after the piece into a new chain added to the figure; on a failure
  /// they are joined back.
  bool MoveTailToNewChain(BaseGraph* piece, FontData* font);
  /// The pieces joined to the piece's start and end; a closed chain wraps round.
  void Neighbours(BaseGraph* piece, BaseGraph*& before, BaseGraph*& after);
  /// The unevenly stretched replacement of a circle type or a three-point arc; null when the
  /// piece keeps its type.
  static BaseGraph* ScaledReplacement(const BaseGraph& piece, float sx, float sy);
  /// Puts the made piece in the old one's place; error 1 and no change when it cannot.
  bool Replace(BaseGraph* old, BaseGraph* made, FontData* font);

  std::uint8_t closed = 0;
  std::int16_t totalLength = 0;
  DoubleLinkList pieces;
  GroupGraph* group;
};

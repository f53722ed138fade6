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
  /// The total length as the int16 sum of the pieces' lengths.
  void UpdateLength(FontData* font);

  /// Joins the last end to the first start with a line when they differ; false when the line
  /// cannot be made or appended.
  bool Close(FontData* font);
  /// Removes and deletes the piece, cutting the chain there; a closed chain is first turned
  /// so that it runs from the piece's end round to its start. The pieces after a middle piece
  /// of an open chain go to a new chain of the same figure.
  bool Split(BaseGraph* piece, FontData* font);
  /// Moves the other chain so that it starts at this chain's end and takes all its pieces;
  /// the other chain is left empty.
  void Join(ConnectGraph& other, FontData* font);
  void MovePieces(int dx, int dy);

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
  std::uint8_t closed = 0;
  std::int16_t totalLength = 0;
  DoubleLinkList pieces;
  GroupGraph* group;
};

/*
 * Keeps an ordered chain of line and curve pieces that form one path, and edits, draws, measures
 * and stores it. The chain owns its pieces, each piece points back to it, and the closed flag
 * tells whether the last end runs on into the first start. Edits change the list or a piece and
 * then call UpdateLength, which renews the cached length used by PointAt and informs the owning
 * figure, if there is one. Edits that move a joint look up the neighbours first and carry them
 * along or refuse.
 */
#include "content/ConnectGraph.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/Geometry.h"
#include "base/RunningSum.h"
#include "content/BaseGraph.h"
#include "content/GraphBezierCurve.h"
#include "content/GraphBounds.h"
#include "content/GraphCircle.h"
#include "content/GraphCircleCurve.h"
#include "content/GraphEllipse.h"
#include "content/GraphEllipseCurve.h"
#include "content/GraphLine.h"
#include "content/GraphP3CircleCurve.h"
#include "content/GraphZavonCurve.h"
#include "content/GroupGraph.h"

namespace {

const char kConnectTypeName[] = "圖形";

// The shortest piece record: type code, count, two points, the line attributes.
constexpr std::int32_t kShortestPieceRecord = 2 + 2 + 2 * 4 + 7;

// Style masks that keep the arrow heads at the chain's own ends only.
constexpr int kNoEndArrow = 0xbf;
constexpr int kNoArrows = 0x3f;
constexpr int kNoStartArrow = 0x7f;

// The cast is unchecked, so nothing but BaseGraph objects may enter the list.
BaseGraph* PieceOf(const ListNode* node) { return static_cast<BaseGraph*>(node->object); }

// A full circle or ellipse has no ends to join, so it forms a closed chain by itself.
bool StandsAlone(const BaseGraph* piece) {
  return piece->GetType() == BaseGraph::kCircle || piece->GetType() == BaseGraph::kEllipse;
}

}  // namespace

ConnectGraph::ConnectGraph(GroupGraph* figure) : pieces(false), group(figure) {}

ConnectGraph::~ConnectGraph() {
  group = nullptr;
  pieces.DeleteAll();
}

// Makes a piece with all values zero and no owner; the caller fills it and sets the owner. Null
// means either an unknown type, which is reported here, or no memory, which is left for the caller
// to report.
BaseGraph* ConnectGraph::NewPiece(int type) {
  switch (type) {
    case BaseGraph::kLine:
      return new (std::nothrow) GraphLine(0, 0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kZavonCurve:
      return new (std::nothrow) GraphZavonCurve(0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kBezierCurve:
      return new (std::nothrow) GraphBezierCurve(0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kCircleCurve:
      return new (std::nothrow) GraphCircleCurve(0, 0, 0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kEllipseCurve:
      return new (std::nothrow) GraphEllipseCurve(0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kP3CircleCurve:
      return new (std::nothrow) GraphP3CircleCurve(0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kCircle:
      return new (std::nothrow) GraphCircle(0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kEllipse:
      return new (std::nothrow) GraphEllipse(0, 0, 0, 0, 0, nullptr, 0, 0, 0);
    default:
      PostError(ERR_BAD_DATA, kConnectTypeName);
      return nullptr;
  }
}

void ConnectGraph::Clear() {
  pieces.DeleteAll();
  closed = 0;
  UpdateLength(nullptr);
}

BaseGraph* ConnectGraph::FirstPiece() const {
  return pieces.GetHead() != nullptr ? PieceOf(pieces.GetHead()) : nullptr;
}

BaseGraph* ConnectGraph::LastPiece() const {
  return pieces.GetTail() != nullptr ? PieceOf(pieces.GetTail()) : nullptr;
}

// Needs at least one piece, since FirstPiece is null on an empty chain; the same holds for GetEnd.
void ConnectGraph::GetStart(int& x, int& y) const { FirstPiece()->GetStart(x, y); }

void ConnectGraph::GetEnd(int& x, int& y) const { LastPiece()->GetEnd(x, y); }

// On false the piece still belongs to the caller, as Close shows by deleting its line. The piece
// is taken where it lies; nothing here checks that it starts at the chain's end.
bool ConnectGraph::AppendPiece(BaseGraph* piece, FontData* font) {
  if (IsClosed() || (StandsAlone(piece) && !IsEmpty())) return false;
  if (!pieces.Append(piece)) return false;
  if (StandsAlone(piece)) closed = 1;
  piece->SetOwner(this);
  UpdateLength(font);
  return true;
}

// A null predecessor puts the piece in front. Unlike AppendPiece this accepts a closed chain,
// which Replace, SplitLine and Scale need in order to exchange or divide pieces of a closed
// outline.
bool ConnectGraph::InsertPiece(BaseGraph* after, BaseGraph* piece, FontData* font) {
  const bool inserted =
      after == nullptr ? pieces.InsertFirst(piece) : pieces.InsertAfter(after, piece);
  if (!inserted) return false;
  if (StandsAlone(piece)) closed = 1;
  piece->SetOwner(this);
  UpdateLength(font);
  return true;
}

// Must follow each change of the list or of a piece's length, because totalLength is a cached sum.
// The figure is informed last, when the new length is already in place.
void ConnectGraph::UpdateLength(FontData* font) {
  std::int16_t sum = 0;
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next)
    sum = static_cast<std::int16_t>(sum + PieceOf(node)->GetLength());
  totalLength = sum;
  if (group != nullptr) group->UpdateFillState(font);
}

// Adds a straight line when the ends differ: a chain from (0, 0) to (10, 10) gets a line from (10,
// 10) back to (0, 0) with the first piece's attributes. Ends that match exactly need no line, and
// an empty chain is just marked closed.
bool ConnectGraph::Close(FontData* font) {
  if (IsClosed()) return true;
  if (!IsEmpty()) {
    int sx = 0, sy = 0, ex = 0, ey = 0;
    GetStart(sx, sy);
    GetEnd(ex, ey);
    if (sx != ex || sy != ey) {
      const BaseGraph* first = FirstPiece();
      auto* line = new (std::nothrow)
          GraphLine(ex, ey, sx, sy, this, first->GetWidth(), first->GetStyle(), first->GetColor());
      if (line == nullptr || !AppendPiece(line, font)) {
        delete line;
        PostError(ERR_NO_MEMORY);
        return false;
      }
    }
  }
  // Set after the line is appended, because AppendPiece refuses a closed chain.
  closed = 1;
  UpdateLength(font);
  return true;
}

// Deletes the piece and leaves the chain open at the gap. A closed chain A B C D losing C becomes
// D A B. An open one losing B keeps A, and C D become a chain of their own. A piece at either end
// of an open chain just drops off, which can leave the chain empty.
bool ConnectGraph::Split(BaseGraph* piece, FontData* font) {
  if (pieces.IndexOf(piece) < 0) return false;
  if (IsClosed()) {
    // Turns the ring until the piece comes first: A B C D becomes C D A B. The IndexOf test above
    // guarantees that the loop ends.
    while (FirstPiece() != piece) {
      BaseGraph* first = FirstPiece();
      pieces.Remove(first);
      // After Remove the piece is in no list, so it is deleted here if it cannot be put back.
      if (!pieces.Append(first)) {
        delete first;
        PostError(ERR_NO_MEMORY);
        return false;
      }
    }
  } else if (piece != FirstPiece() && piece != LastPiece() && !MoveTailToNewChain(piece, font)) {
    return false;
  }
  pieces.Remove(piece);
  delete piece;
  closed = 0;
  UpdateLength(font);
  return true;
}

// On success the piece is this chain's last and the figure holds the new chain; the length here is
// stale until Split, having removed the piece, calls UpdateLength.
bool ConnectGraph::MoveTailToNewChain(BaseGraph* piece, FontData* font) {
  // Without a figure the pieces after the piece would have no chain to live in.
  if (group == nullptr) return false;
  // The new chain joins the figure only once it holds the pieces.
  auto* rest = new (std::nothrow) ConnectGraph();
  if (rest == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  // Taken from the back and put in front, so that a failure leaves this chain's pieces in
  // their order for Join to put the rest back behind them.
  bool moved = true;
  // With A B C D split at B, D and then C go to the front of the new chain, which ends up as C D.
  while (moved && LastPiece() != piece) {
    BaseGraph* last = LastPiece();
    pieces.Remove(last);
    moved = rest->InsertPiece(nullptr, last, nullptr);
    if (!moved && !pieces.Append(last)) delete last;
  }
  // If the figure does not take the new chain, it is still owned here: Join empties it back into
  // this chain before it is deleted.
  if (!moved || !group->AddChain(rest, font)) {
    Join(*rest, font);
    delete rest;
    PostError(ERR_NO_MEMORY);
    return false;
  }
  return true;
}

// Shifts the other chain so that its start meets this chain's end, then takes over its pieces: an
// end at (10, 10) and a start at (4, 7) give a shift of (6, 3). This chain must not be empty when
// the other has pieces, and the other must be a different chain, since the loop runs until it is
// empty. The emptied chain is left for the caller to delete.
void ConnectGraph::Join(ConnectGraph& other, FontData* font) {
  if (other.IsEmpty()) return;
  int ex = 0, ey = 0, sx = 0, sy = 0;
  GetEnd(ex, ey);
  other.GetStart(sx, sy);
  other.MovePieces(ex - sx, ey - sy);
  while (!other.IsEmpty()) {
    BaseGraph* piece = other.FirstPiece();
    other.pieces.Remove(piece);
    // A piece that cannot be appended is dropped and the loop goes on, so the other chain ends up
    // empty in any case.
    if (!pieces.Append(piece)) {
      delete piece;
      PostError(ERR_NO_MEMORY);
      continue;
    }
    piece->SetOwner(this);
  }
  other.UpdateLength(font);
  UpdateLength(font);
}

// Moving leaves lengths unchanged, so the cached total stays valid without UpdateLength.
void ConnectGraph::MovePieces(int dx, int dy) {
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next)
    PieceOf(node)->Move(dx, dy);
}

void ConnectGraph::Draw(GDI& gdi, int dx, int dy) const {
  const ListNode* head = pieces.GetHead();
  if (head == nullptr) return;
  int dashIndex = 0, dashRest = 0;
  const BaseGraph* first = PieceOf(head);
  // A single piece keeps both arrow heads, so it is drawn with its unmasked style.
  if (head->next == nullptr) {
    first->DrawWithAttributes(gdi, dx, dy, &dashIndex, &dashRest);
    return;
  }
  // A longer chain is drawn with the first piece's attributes throughout, and the shared dash
  // counters carry the pattern over the joints.
  const int width = first->GetWidth();
  const int style = first->GetStyle();
  const std::int32_t colour = first->GetColor();
  for (const ListNode* node = head; node != nullptr; node = node->next) {
    // With style 0xc1 on three pieces, the first gets 0x81 (start arrow), the middle 0x01 and the
    // last 0x41 (end arrow).
    const int mask = node == head ? kNoEndArrow : node->next == nullptr ? kNoStartArrow : kNoArrows;
    PieceOf(node)->Draw(gdi, dx, dy, width, style & mask, colour, &dashIndex, &dashRest);
  }
}

void ConnectGraph::DrawOutline(GDI& gdi, int dx, int dy) const {
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next)
    PieceOf(node)->DrawOutline(gdi, dx, dy);
}

// Record order is the closed byte, a 32-bit count, then the pieces from first to last; Read
// depends on the same order.
bool ConnectGraph::Write(BaseFileIO& file, std::int32_t& sum) const {
  static_cast<void>(file.WriteChar(static_cast<char>(closed)));
  AddToChecksum(sum, closed);
  const std::int32_t count = pieces.GetCount();
  static_cast<void>(file.WriteLong(count));
  AddToChecksum(sum, count);
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next)
    if (!PieceOf(node)->Write(file, sum)) return false;
  return true;
}

// Replaces the present contents. After a failure the pieces read so far stay in the chain, which
// is left open.
bool ConnectGraph::Read(BaseFileIO& file, std::int32_t& sum, int version) {
  Clear();
  std::uint8_t flag = 0;
  if (version <= kLastWideFlagVersion) {
    flag = file.ReadShort() != 0 ? 1 : 0;
    // In the wide form a set flag enters the sum as -1, whatever nonzero value was stored.
    AddToChecksum(sum, -flag);
  } else {
    flag = file.ReadUChar();
    AddToChecksum(sum, flag);
  }
  // A piece record takes at least 19 bytes, so with 190 bytes left a count of 10 passes and 11 is
  // refused. A count of zero is refused too.
  const std::int32_t count = file.ReadLong();
  // A count the bytes left cannot hold is refused before any piece is made.
  if (count <= 0 || count > file.GetRemaining() / kShortestPieceRecord) {
    PostError(ERR_BAD_DATA, kConnectTypeName);
    return false;
  }
  AddToChecksum(sum, count);
  for (std::int32_t i = 0; i < count; ++i) {
    // The type code has to be read here because it decides which class to make; the piece then
    // reads the rest of its own record.
    const int type = file.ReadShort();
    if (type < 0 || type >= BaseGraph::kTypeCount) {
      PostError(ERR_BAD_DATA, kConnectTypeName);
      return false;
    }
    BaseGraph* piece = NewPiece(type);
    // Appended to the list directly, which spares the figure an update for each piece;
    // UpdateLength runs once after the loop.
    if (piece == nullptr || !pieces.Append(piece)) {
      delete piece;
      PostError(ERR_NO_MEMORY);
      return false;
    }
    piece->SetOwner(this);
    if (!piece->Read(file, sum)) return false;
  }
  closed = flag;
  UpdateLength(nullptr);
  return true;
}

// Takes over the new piece in any case: it enters the chain or is deleted. It is inserted behind
// the old one before that is removed, so a failure leaves the chain as it was. After success the
// old pointer is dead.
bool ConnectGraph::Replace(BaseGraph* old, BaseGraph* made, FontData* font) {
  if (made == nullptr || !InsertPiece(old, made, font)) {
    delete made;
    PostError(ERR_NO_MEMORY);
    return false;
  }
  pieces.Remove(old);
  delete old;
  UpdateLength(font);
  return true;
}

// This and the three conversions below keep the piece's ends and line attributes and change the
// path between them. The arguments are read before Replace deletes the piece, and a failed
// allocation reaches Replace as null.
bool ConnectGraph::ToLine(BaseGraph* piece) {
  int sx = 0, sy = 0, ex = 0, ey = 0;
  piece->GetStart(sx, sy);
  piece->GetEnd(ex, ey);
  return Replace(piece,
                 new (std::nothrow) GraphLine(sx, sy, ex, ey, this, piece->GetWidth(),
                                              piece->GetStyle(), piece->GetColor()),
                 nullptr);
}

bool ConnectGraph::ToZavonCurve(BaseGraph* piece, int x, int y) {
  int sx = 0, sy = 0, ex = 0, ey = 0;
  piece->GetStart(sx, sy);
  piece->GetEnd(ex, ey);
  return Replace(piece,
                 new (std::nothrow) GraphZavonCurve(sx, sy, ex, ey, x, y, this, piece->GetWidth(),
                                                    piece->GetStyle(), piece->GetColor()),
                 nullptr);
}

bool ConnectGraph::ToBezier(BaseGraph* piece, int x1, int y1, int x2, int y2) {
  int sx = 0, sy = 0, ex = 0, ey = 0;
  piece->GetStart(sx, sy);
  piece->GetEnd(ex, ey);
  return Replace(piece,
                 new (std::nothrow)
                     GraphBezierCurve(sx, sy, ex, ey, x1, y1, x2, y2, this, piece->GetWidth(),
                                      piece->GetStyle(), piece->GetColor()),
                 nullptr);
}

// The given point is the third one the arc passes through, stored after the two ends.
bool ConnectGraph::ToP3Circle(BaseGraph* piece, int x, int y) {
  int sx = 0, sy = 0, ex = 0, ey = 0;
  piece->GetStart(sx, sy);
  piece->GetEnd(ex, ey);
  return Replace(piece,
                 new (std::nothrow)
                     GraphP3CircleCurve(sx, sy, ex, ey, x, y, this, piece->GetWidth(),
                                        piece->GetStyle(), piece->GetColor()),
                 nullptr);
}

// Splitting (0, 0)-(100, 0) at (40, 0) inserts a line (40, 0)-(100, 0) behind the piece and then
// shortens the piece to (0, 0)-(40, 0). The insertion comes first so that a failure leaves the
// piece whole.
bool ConnectGraph::SplitLine(BaseGraph* piece, int x, int y, FontData* font) {
  int ex = 0, ey = 0;
  piece->GetEnd(ex, ey);
  auto* line = new (std::nothrow)
      GraphLine(x, y, ex, ey, this, piece->GetWidth(), piece->GetStyle(), piece->GetColor());
  if (line == nullptr || !InsertPiece(piece, line, font)) {
    delete line;
    PostError(ERR_NO_MEMORY);
    return false;
  }
  piece->SetPoint(1, x, y);
  // InsertPiece summed the piece at its full length, 100 + 60 in that example; this brings the
  // total back to 100.
  UpdateLength(font);
  return true;
}

// In a closed chain the neighbours wrap around the ends. With two pieces in a ring both results
// are the same piece; a lone piece has none.
void ConnectGraph::Neighbours(BaseGraph* piece, BaseGraph*& before, BaseGraph*& after) {
  before = static_cast<BaseGraph*>(pieces.Previous(piece));
  after = static_cast<BaseGraph*>(pieces.Next(piece));
  if (IsClosed()) {
    if (before == nullptr) before = LastPiece();
    if (after == nullptr) after = FirstPiece();
  }
  if (before == piece) before = nullptr;
  if (after == piece) after = nullptr;
}

bool ConnectGraph::MovePiece(BaseGraph* piece, int dx, int dy, FontData* font) {
  BaseGraph* before = nullptr;
  BaseGraph* after = nullptr;
  Neighbours(piece, before, after);
  // Tested before anything moves, so a refusal leaves all pieces untouched.
  if ((before != nullptr && !before->HasFreeEnds()) || (after != nullptr && !after->HasFreeEnds()))
    return false;
  piece->Move(dx, dy);
  int x = 0, y = 0;
  // The neighbours' touching ends shift by the same amount, so a joint at (10, 10) moved by (5, 0)
  // stays closed at (15, 10). When both neighbours are one piece, its two ends move in turn.
  if (before != nullptr) {
    before->GetEnd(x, y);
    before->SetEnd(x + dx, y + dy);
  }
  if (after != nullptr) {
    after->GetStart(x, y);
    after->SetStart(x + dx, y + dy);
  }
  UpdateLength(font);
  return true;
}

// The handle is set first and the ends are compared afterwards, because a handle that is no end
// point, such as a radius or an angle, can still move one end or both.
bool ConnectGraph::ApplyHandle(BaseGraph* piece, int handle, int x, int y, FontData* font) {
  BaseGraph* before = nullptr;
  BaseGraph* after = nullptr;
  Neighbours(piece, before, after);
  int ox = 0, oy = 0, sx0 = 0, sy0 = 0, ex0 = 0, ey0 = 0;
  piece->GetPoint(handle, ox, oy);
  piece->GetStart(sx0, sy0);
  piece->GetEnd(ex0, ey0);
  piece->SetPoint(handle, x, y);
  int sx = 0, sy = 0, ex = 0, ey = 0;
  piece->GetStart(sx, sy);
  piece->GetEnd(ex, ey);
  const bool startMoved = sx != sx0 || sy != sy0;
  const bool endMoved = ex != ex0 || ey != ey0;
  if ((startMoved && before != nullptr && !before->HasFreeEnds()) ||
      (endMoved && after != nullptr && !after->HasFreeEnds())) {
    // Setting the old stored values again undoes the trial change; the neighbours have not been
    // touched yet.
    piece->SetPoint(handle, ox, oy);
    return false;
  }
  if (startMoved && before != nullptr) before->SetEnd(sx, sy);
  if (endMoved && after != nullptr) after->SetStart(ex, ey);
  UpdateLength(font);
  return true;
}

namespace {

// The new value of an arc's start (handle 2) or end (handle 3) angle dragged to (x, y), kept
// on the same side of the other angle as the arc runs.
int DraggedAngle(const BaseGraph& piece, int handle, int x, int y, int heldAngle) {
  int cx = 0, cy = 0, rx = 0, ry = 0, a0 = 0, a1 = 0, unused = 0;
  piece.GetPoint(0, cx, cy);
  piece.GetPoint(1, rx, ry);
  piece.GetPoint(2, a0, unused);
  piece.GetPoint(3, a1, unused);
  // The held angle stands in for the dragged angle's stored value, so the running direction can be
  // judged by a value other than the one now in the piece.
  if (heldAngle != ConnectGraph::kNoHeldAngle) (handle == 2 ? a0 : a1) = heldAngle;
  int angle = 0;
  // Multiplying by the other radius turns the ellipse into a circle without a division: with radii
  // 40 and 20, an offset of (40, 20) becomes (800, 800), a diagonal. With a zero radius the angle
  // stays 0.
  if (rx != 0 && ry != 0)
    angle = VectorAngle(static_cast<float>(x - cx) * static_cast<float>(ry),
                        static_cast<float>(y - cy) * static_cast<float>(rx));
  // An arc from 20 to 90 whose start is dragged to 350 gets -10, so it still runs upwards. An end
  // dragged to 20 on an arc from 300 to 330 becomes 380.
  if (handle == 2) {
    if (a0 < a1 && angle > a1) angle -= 360;
    if (a0 > a1 && angle < a1) angle += 360;
  } else {
    if (a0 < a1 && angle < a0) angle += 360;
    if (a0 > a1 && angle > a0) angle -= 360;
  }
  return angle;
}

}  // namespace

// Turns the dragged position into what the handle stores: a coordinate, a radius or an angle.
// Handle 0 and the points of lines and curves pass unchanged. Single values go into both x and y.
bool ConnectGraph::ReshapePiece(BaseGraph* piece, int handle, int x, int y, FontData* font,
                                int heldAngle) {
  const int type = piece->GetType();
  if (type >= BaseGraph::kTypeCount) return false;
  int cx = 0, cy = 0;
  piece->GetPoint(0, cx, cy);
  const bool circle = type == BaseGraph::kCircleCurve || type == BaseGraph::kCircle;
  const bool arc = circle || type == BaseGraph::kEllipseCurve;
  if (handle != 0) {
    // With the centre at (10, 10) and the pointer at (13, 14), a circle gets radius 5, while the
    // ellipse branch below takes the radii 3 and 4.
    if (circle && handle == 1) {
      const int radius =
          static_cast<int>(VectorLength(static_cast<float>(x - cx), static_cast<float>(y - cy)));
      x = y = radius;
    } else if ((arc || type == BaseGraph::kEllipse) && handle == 1) {
      x = std::abs(x - cx);
      y = std::abs(y - cy);
    } else if (arc && (handle == 2 || handle == 3)) {
      x = y = DraggedAngle(*piece, handle, x, y, heldAngle);
    } else if ((arc && handle == 4) || (type == BaseGraph::kEllipse && handle == 2)) {
      x = y = VectorAngle(static_cast<float>(x - cx), static_cast<float>(y - cy));
    }
  }
  return ApplyHandle(piece, handle, x, y, font);
}

// Set on all pieces although Draw uses those of the first in a longer chain, because Split can
// make another piece the first or move pieces to a new chain.
void ConnectGraph::SetLineAttributes(int width, int style, std::int32_t colour) {
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next) {
    PieceOf(node)->SetWidth(width);
    PieceOf(node)->SetStyle(style);
    PieceOf(node)->SetColor(colour);
  }
}

void ConnectGraph::SetLineWidth(int width) {
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next)
    PieceOf(node)->SetWidth(width);
}

void ConnectGraph::SetLineStyle(int style) {
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next)
    PieceOf(node)->SetStyle(style);
}

void ConnectGraph::SetLineColor(std::int32_t colour) {
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next)
    PieceOf(node)->SetColor(colour);
}

// On equal distances the earlier piece wins. The result is null, with distance kFarAway, when no
// piece is nearer than that.
BaseGraph* ConnectGraph::FindNearestPiece(int x, int y, int& distance) const {
  BaseGraph* best = nullptr;
  distance = BaseGraph::kFarAway;
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next) {
    const int d = PieceOf(node)->Distance(x, y);
    if (d < distance) {
      distance = d;
      best = PieceOf(node);
    }
  }
  return best;
}

BaseGraph* ConnectGraph::FindNearestEnd(int x, int y, int& handle, int& distance) const {
  BaseGraph* best = nullptr;
  bool bestIsPoint = false;
  distance = BaseGraph::kFarAway;
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next) {
    int d = 0, h = 0;
    bool isPoint = false;
    PieceOf(node)->NearestEnd(x, y, d, h, isPoint);
    // On a tie an angle or radius handle replaces a point handle, so a handle lying on top of an
    // end point can still be picked. The handle output is left unset when null is returned.
    if (d < distance || (d == distance && best != nullptr && bestIsPoint && !isPoint)) {
      distance = d;
      handle = h;
      bestIsPoint = isPoint;
      best = PieceOf(node);
    }
  }
  return best;
}

void ConnectGraph::GetBounds(int& left, int& top, int& right, int& bottom) const {
  EmptyBounds(left, top, right, bottom);
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next) {
    int l = 0, t = 0, r = 0, b = 0;
    PieceOf(node)->GetBounds(l, t, r, b);
    AddBounds(left, top, right, bottom, l, t, r, b);
  }
}

bool ConnectGraph::IsInside(int left, int top, int right, int bottom) const {
  int l = 0, t = 0, r = 0, b = 0;
  GetBounds(l, t, r, b);
  return l >= left && t >= top && r <= right && b <= bottom;
}

// An empty chain reports the origin with direction (1, 0).
void ConnectGraph::PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const {
  const ListNode* node = pieces.GetHead();
  if (node == nullptr) {
    x = y = 0;
    if (dirX != nullptr) *dirX = 1;
    if (dirY != nullptr) *dirY = 0;
    return;
  }
  // The distance is handed on unreduced, so the last piece gets a value at or past its own length.
  if (distance >= totalLength) {
    LastPiece()->PointAt(distance, x, y, dirX, dirY);
    return;
  }
  // With lengths 30 and 50, distance 45 lies 15 into the second piece, and exactly 30 is the
  // second piece's start.
  while (node->next != nullptr && distance >= PieceOf(node)->GetLength()) {
    distance -= PieceOf(node)->GetLength();
    node = node->next;
  }
  PieceOf(node)->PointAt(distance, x, y, dirX, dirY);
}

// Makes new pieces of the same types and copies their shapes, so the two chains share none. The
// source must be another chain, since this one is emptied first. A failure leaves the pieces
// copied so far in an open chain.
bool ConnectGraph::CopyFrom(const ConnectGraph& other, FontData* font) {
  Clear();
  for (const ListNode* node = other.pieces.GetHead(); node != nullptr; node = node->next) {
    BaseGraph* piece = NewPiece(PieceOf(node)->GetType());
    if (piece == nullptr || !pieces.Append(piece)) {
      delete piece;
      PostError(ERR_NO_MEMORY);
      UpdateLength(font);
      return false;
    }
    piece->SetOwner(this);
    piece->CopyShape(*PieceOf(node));
  }
  closed = other.closed;
  UpdateLength(font);
  return true;
}

namespace {

// The origin stays fixed: value 30, origin 10 and factor 1.5 give 40. Fractions are cut towards
// zero.
int Scaled(int value, int origin, float factor) {
  return static_cast<int>(static_cast<float>(value - origin) * factor + static_cast<float>(origin));
}

// A factor as the ratio old : new whose larger term is 16384. The divisor is kept at least 1
// so that a factor beyond 16384 cannot give a shape of size 0 to scale from.
void FactorRatio(float factor, int& oldSize, int& newSize) {
  // A factor of 2 gives 8192 : 16384, and 0.5 gives 16384 : 8192.
  constexpr int kOne = 16384;
  if (factor > 1) {
    oldSize = std::max(1, static_cast<int>(static_cast<float>(kOne) / factor));
    newSize = kOne;
  } else {
    oldSize = kOne;
    newSize = static_cast<int>(static_cast<float>(kOne) * factor);
  }
}

// Suits types whose stored points are all coordinates; a stored radius or angle would be scaled
// here like a position.
void ScalePoints(BaseGraph& piece, int left, int top, float sx, float sy) {
  for (int i = 0; i < piece.GetPointCount(); ++i) {
    int x = 0, y = 0;
    piece.GetPoint(i, x, y);
    piece.SetPoint(i, Scaled(x, left, sx), Scaled(y, top, sy));
  }
}

void ScaleEllipse(BaseGraph& piece, int left, int top, float sx, float sy) {
  const int type = piece.GetType();
  // Full circles and ellipses store no start or end angle, so they go through the arc calculation
  // as 0 to 360.
  int cx = 0, cy = 0, rx = 0, ry = 0, start = 0, end = 360, rotation = 0, unused = 0;
  piece.GetPoint(0, cx, cy);
  piece.GetPoint(1, rx, ry);
  if (type == BaseGraph::kEllipseCurve) {
    piece.GetPoint(2, start, unused);
    piece.GetPoint(3, end, unused);
    piece.GetPoint(4, rotation, unused);
  } else if (type == BaseGraph::kEllipse) {
    piece.GetPoint(2, rotation, unused);
  }
  int oldWidth = 0, newWidth = 0, oldHeight = 0, newHeight = 0;
  FactorRatio(sx, oldWidth, newWidth);
  FactorRatio(sy, oldHeight, newHeight);
  // Radii, rotation and angles are replaced in place by those of the stretched arc; the centre is
  // scaled separately below.
  ScaleEllipseArc(oldWidth, oldHeight, newWidth, newHeight, rx, ry, rotation, start, end);
  piece.SetPoint(0, Scaled(cx, left, sx), Scaled(cy, top, sy));
  switch (type) {
    case BaseGraph::kEllipseCurve:
      piece.SetPoint(1, rx, ry);
      piece.SetPoint(2, start, start);
      piece.SetPoint(3, end, end);
      piece.SetPoint(4, rotation, rotation);
      break;
    case BaseGraph::kEllipse:
      piece.SetPoint(1, rx, ry);
      piece.SetPoint(2, rotation, rotation);
      break;
    default:  // a circle or circle arc stretched evenly
      piece.SetPoint(1, rx, rx);
      break;
  }
}

}  // namespace

// Gives the same, still unscaled shape as a type that can take the stretch, or null if the piece
// may stay. A circle under unequal factors becomes an ellipse with two equal radii. Null also
// results when memory runs out.
BaseGraph* ConnectGraph::ScaledReplacement(const BaseGraph& piece, float sx, float sy) {
  const int w = piece.GetWidth(), s = piece.GetStyle();
  const std::int32_t c = piece.GetColor();
  int cx = 0, cy = 0, r = 0, start = 0, end = 0, unused = 0;
  switch (piece.GetType()) {
    case BaseGraph::kCircleCurve:
      if (sx == sy) return nullptr;
      piece.GetPoint(0, cx, cy);
      piece.GetPoint(1, r, unused);
      piece.GetPoint(2, start, unused);
      piece.GetPoint(3, end, unused);
      return new (std::nothrow) GraphEllipseCurve(cx, cy, r, r, start, end, 0, nullptr, w, s, c);
    case BaseGraph::kCircle:
      if (sx == sy) return nullptr;
      piece.GetPoint(0, cx, cy);
      piece.GetPoint(1, r, unused);
      return new (std::nothrow) GraphEllipse(cx, cy, r, r, 0, nullptr, w, s, c);
    case BaseGraph::kP3CircleCurve: {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0, px = 0, py = 0;
      piece.GetPoint(0, x1, y1);
      piece.GetPoint(1, x2, y2);
      piece.GetPoint(2, px, py);
      // Three-point arcs are replaced even under equal factors; if their points define no circle,
      // a straight line between the ends takes their place.
      if (CircleFromThreePoints(x1, y1, x2, y2, px, py, cx, cy, r, start, end))
        return new (std::nothrow) GraphEllipseCurve(cx, cy, r, r, start, end, 0, nullptr, w, s, c);
      return new (std::nothrow) GraphLine(x1, y1, x2, y2, nullptr, w, s, c);
    }
    default:
      return nullptr;
  }
}

// The top left corner of the chain's bounds stays fixed. Each piece is first moved to its scaled
// place and then scaled about its own corner.
void ConnectGraph::Scale(float sx, float sy, FontData* font) {
  int left = 0, top = 0, right = 0, bottom = 0;
  GetBounds(left, top, right, bottom);
  for (BaseGraph* piece = FirstPiece(); piece != nullptr;) {
    // Fetched now because the piece may be deleted below.
    auto* next = static_cast<BaseGraph*>(pieces.Next(piece));
    int l = 0, t = 0, r = 0, b = 0;
    piece->GetBounds(l, t, r, b);
    // With the chain's left at 10, a piece's left at 30 and factor 2, the move is 40 - 20 = 20,
    // which puts the piece at 50, twice its former offset.
    piece->Move(static_cast<int>(static_cast<float>(l - left) * sx + static_cast<float>(left - l)),
                static_cast<int>(static_cast<float>(t - top) * sy + static_cast<float>(top - t)));
    // The moved box supplies the corner that the scaling below holds fixed.
    piece->GetBounds(l, t, r, b);
    BaseGraph* made = ScaledReplacement(*piece, sx, sy);
    if (made != nullptr) {
      if (InsertPiece(piece, made, nullptr)) {
        pieces.Remove(piece);
        delete piece;
        piece = made;
      } else {
        delete made;
      }
    }
    // Read after the exchange, so a replaced arc is scaled by its new type; if the exchange
    // failed, the original piece is scaled.
    const int type = piece->GetType();
    if (type <= BaseGraph::kBezierCurve || type == BaseGraph::kP3CircleCurve)
      ScalePoints(*piece, l, t, sx, sy);
    else
      ScaleEllipse(*piece, l, t, sx, sy);
    piece = next;
  }
  UpdateLength(font);
}

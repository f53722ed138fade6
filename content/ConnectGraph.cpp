#include "content/ConnectGraph.h"

#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "content/BaseGraph.h"
#include "content/GraphBezierCurve.h"
#include "content/GraphCircle.h"
#include "content/GraphCircleCurve.h"
#include "content/GraphEllipse.h"
#include "content/GraphEllipseCurve.h"
#include "content/GraphLine.h"
#include "content/GraphP3CircleCurve.h"
#include "content/GraphZavonCurve.h"
#include "content/RunningSum.h"

namespace {

const char kTypeName[] = "圖形";

// The shortest piece record: type code, count, two points, the line attributes.
constexpr std::int32_t kShortestPieceRecord = 2 + 2 + 2 * 4 + 7;

// Style masks that keep the arrow heads at the chain's own ends only.
constexpr int kNoEndArrow = 0xbf;
constexpr int kNoArrows = 0x3f;
constexpr int kNoStartArrow = 0x7f;

BaseGraph* PieceOf(const ListNode* node) { return static_cast<BaseGraph*>(node->object); }

bool StandsAlone(const BaseGraph* piece) {
  return piece->GetType() == BaseGraph::kCircle || piece->GetType() == BaseGraph::kEllipse;
}

}  // namespace

ConnectGraph::ConnectGraph(GroupGraph* figure) : pieces(false), group(figure) {}

ConnectGraph::~ConnectGraph() {
  group = nullptr;
  pieces.DeleteAll();
}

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
      PostError(ERR_BAD_DATA, kTypeName);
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

void ConnectGraph::GetStart(int& x, int& y) const { FirstPiece()->GetStart(x, y); }

void ConnectGraph::GetEnd(int& x, int& y) const { LastPiece()->GetEnd(x, y); }

bool ConnectGraph::AppendPiece(BaseGraph* piece, FontData* font) {
  if (IsClosed() || (StandsAlone(piece) && !IsEmpty())) return false;
  if (!pieces.Append(piece)) return false;
  if (StandsAlone(piece)) closed = 1;
  piece->SetOwner(this);
  UpdateLength(font);
  return true;
}

bool ConnectGraph::InsertPiece(BaseGraph* after, BaseGraph* piece, FontData* font) {
  const bool inserted =
      after == nullptr ? pieces.InsertFirst(piece) : pieces.InsertAfter(after, piece);
  if (!inserted) return false;
  if (StandsAlone(piece)) closed = 1;
  piece->SetOwner(this);
  UpdateLength(font);
  return true;
}

void ConnectGraph::UpdateLength(FontData*) {
  std::int16_t sum = 0;
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next)
    sum = static_cast<std::int16_t>(sum + PieceOf(node)->GetLength());
  totalLength = sum;
}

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
  closed = 1;
  UpdateLength(font);
  return true;
}

bool ConnectGraph::Split(BaseGraph* piece, FontData* font) {
  if (pieces.IndexOf(piece) < 0) return false;
  if (IsClosed()) {
    while (FirstPiece() != piece) {
      BaseGraph* first = FirstPiece();
      pieces.Remove(first);
      if (!pieces.Append(first)) {
        delete first;
        PostError(ERR_NO_MEMORY);
        return false;
      }
    }
  } else if (piece != FirstPiece() && piece != LastPiece()) {
    // The pieces after a middle piece need a chain of the figure to go to.
    return false;
  }
  pieces.Remove(piece);
  delete piece;
  closed = 0;
  UpdateLength(font);
  return true;
}

void ConnectGraph::Join(ConnectGraph& other, FontData* font) {
  if (other.IsEmpty()) return;
  int ex = 0, ey = 0, sx = 0, sy = 0;
  GetEnd(ex, ey);
  other.GetStart(sx, sy);
  other.MovePieces(ex - sx, ey - sy);
  while (!other.IsEmpty()) {
    BaseGraph* piece = other.FirstPiece();
    other.pieces.Remove(piece);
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

void ConnectGraph::MovePieces(int dx, int dy) {
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next)
    PieceOf(node)->Move(dx, dy);
}

void ConnectGraph::Draw(GDI& gdi, int dx, int dy) const {
  const ListNode* head = pieces.GetHead();
  if (head == nullptr) return;
  int dashIndex = 0, dashRest = 0;
  const BaseGraph* first = PieceOf(head);
  if (head->next == nullptr) {
    first->DrawWithAttributes(gdi, dx, dy, &dashIndex, &dashRest);
    return;
  }
  const int width = first->GetWidth();
  const int style = first->GetStyle();
  const std::int32_t colour = first->GetColor();
  for (const ListNode* node = head; node != nullptr; node = node->next) {
    const int mask = node == head ? kNoEndArrow : node->next == nullptr ? kNoStartArrow : kNoArrows;
    PieceOf(node)->Draw(gdi, dx, dy, width, style & mask, colour, &dashIndex, &dashRest);
  }
}

void ConnectGraph::DrawOutline(GDI& gdi, int dx, int dy) const {
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next)
    PieceOf(node)->DrawOutline(gdi, dx, dy);
}

bool ConnectGraph::Write(BaseFileIO& file, std::int32_t& sum) const {
  static_cast<void>(file.WriteChar(static_cast<char>(closed)));
  AddToSum(sum, closed);
  const std::int32_t count = pieces.GetCount();
  static_cast<void>(file.WriteLong(count));
  AddToSum(sum, count);
  for (const ListNode* node = pieces.GetHead(); node != nullptr; node = node->next)
    if (!PieceOf(node)->Write(file, sum)) return false;
  return true;
}

bool ConnectGraph::Read(BaseFileIO& file, std::int32_t& sum, int version) {
  Clear();
  std::uint8_t flag = 0;
  if (version <= kLastWideFlagVersion) {
    flag = file.ReadShort() != 0 ? 1 : 0;
    AddToSum(sum, -flag);
  } else {
    flag = file.ReadUChar();
    AddToSum(sum, flag);
  }
  const std::int32_t count = file.ReadLong();
  // A count the bytes left cannot hold is refused before any piece is made.
  if (count <= 0 || count > file.GetRemaining() / kShortestPieceRecord) {
    PostError(ERR_BAD_DATA, kTypeName);
    return false;
  }
  AddToSum(sum, count);
  for (std::int32_t i = 0; i < count; ++i) {
    const int type = file.ReadShort();
    if (type < 0 || type >= BaseGraph::kTypeCount) {
      PostError(ERR_BAD_DATA, kTypeName);
      return false;
    }
    BaseGraph* piece = NewPiece(type);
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

/*
 * Manages a figure made of chains of pieces, with a fill and an optional text along its path. The
 * figure owns its chains and the text, and Clear deletes both. Changes to the chain list end in
 * UpdateFillState, which derives from the chains whether the figure can be filled and how long it
 * is, then lays the text out again. Write and Read use the same field order and running sum;
 * reading and copying first attach a chain to the list and fill it afterwards.
 */
#include "content/GroupGraph.h"

#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/RunningSum.h"
#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "content/FillMode.h"
#include "content/GraphBounds.h"
#include "content/LineText.h"
#include "render/GDI.h"
#include "text/BaseWord.h"

namespace {

// Names the kind of record in the errors posted for damaged data.
const char kTypeName[] = "圖形";

// The shortest chain record: closed flag, piece count and one piece of two points.
constexpr std::int32_t kShortestChainRecord = 1 + 4 + 2 + 2 + 2 * 4 + 7;

// The raster operations of a fill: not-xor for the inverted area, copy for a pattern.
constexpr int kNotXor = 3;
// Together with kNotXor, passed to FillPath in Draw to choose how the fill is combined with what
// is already there.
constexpr int kCopy = 1;

// The list nodes do not know the type of their object. The cast relies on nothing but chains being
// put into this list.
ConnectGraph* ChainOf(const ListNode* node) { return static_cast<ConnectGraph*>(node->object); }

}  // namespace

GroupGraph::GroupGraph() : chains(false) {}

GroupGraph::~GroupGraph() { Clear(); }

// Each chain leaves the list before it is deleted, so the list holds no dead pointer. The text is
// set to null before UpdateFillState, which would otherwise lay out a deleted text. With no chains
// left, that call also removes the fill and sets the length to 0.
void GroupGraph::Clear() {
  while (!chains.IsEmpty()) {
    ConnectGraph* chain = ChainOf(chains.GetHead());
    chains.Remove(chain);
    delete chain;
  }
  delete text;
  text = nullptr;
  UpdateFillState(nullptr);
}

// On success the figure owns the new chain and the piece in it. On failure the piece stays with
// the caller, so it must be out of the chain before the chain is deleted.
bool GroupGraph::NewChainWithPiece(BaseGraph* piece, FontData* font) {
  auto* chain = new (std::nothrow) ConnectGraph(this);
  if (chain == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (!chain->AppendPiece(piece, font) || !chains.Append(chain)) {
    // The piece goes back to the caller untouched.
    chain->GetPieces().Remove(piece);
    piece->SetOwner(nullptr);
    delete chain;
    return false;
  }
  UpdateFillState(font);
  return true;
}

// Inserts after the tail; an empty list has no tail, so null is passed.
bool GroupGraph::AddChain(ConnectGraph* chain, FontData* font) {
  return InsertChain(chains.IsEmpty() ? nullptr : ChainOf(chains.GetTail()), chain, font);
}

bool GroupGraph::InsertChain(ConnectGraph* after, ConnectGraph* chain, FontData* font) {
  // The group is set only once the list has taken the chain; after a failure the chain is
  // unchanged and still the caller's.
  if (!chains.InsertAfter(after, chain)) return false;
  chain->SetGroup(this);
  UpdateFillState(font);
  return true;
}

// Takes the chain out without deleting it, so the caller has to keep or delete it. DeleteChain
// builds on this.
void GroupGraph::RemoveChain(ConnectGraph* chain, FontData* font) {
  chains.Remove(chain);
  UpdateFillState(font);
}

void GroupGraph::DeleteChain(ConnectGraph* chain, FontData* font) {
  RemoveChain(chain, font);
  delete chain;
}

// Fails for a piece without an owner or when the split fails. The piece itself is not deleted
// here; a chain left without pieces is.
bool GroupGraph::RemovePiece(BaseGraph* piece, FontData* font) {
  ConnectGraph* chain = piece->GetOwner();
  if (chain == nullptr || !chain->Split(piece, font)) return false;
  if (chain->IsEmpty()) DeleteChain(chain, font);
  return true;
}

void GroupGraph::Move(int dx, int dy, FontData* font) {
  if (dx == 0 && dy == 0) return;
  for (const ListNode* node = chains.GetHead(); node != nullptr; node = node->next)
    ChainOf(node)->MovePieces(dx, dy);
  // The text follows the path, so it needs a new layout; length and fill do not change with a
  // shift.
  LayoutText(font);
}

// Stores the values without asking whether the figure is closed; Draw checks that. The last
// parameter is ignored.
void GroupGraph::SetFill(int newPattern, int newMode, std::int32_t newColour, int) {
  pattern = static_cast<std::uint8_t>(newPattern);
  mode = static_cast<std::uint8_t>(newMode);
  colour = newColour;
}

void GroupGraph::GetFill(int& outPattern, int& outMode, std::int32_t& outColour, int& reserved) {
  // The change is made in the figure itself, not just in the result: after this call an inverted
  // fill is drawn as a pattern fill. That is why the method is not const.
  if (mode == kInvertFill) mode = kPatternFill;
  outPattern = pattern;
  outMode = mode;
  outColour = colour;
  reserved = 0;
}

void GroupGraph::SetLineText(LineText* newText) {
  // The figure takes over the new text and deletes the old one. Without this test, setting the
  // same text again would delete it and keep the dead pointer.
  if (newText == text) return;
  delete text;
  text = newText;
}

// Needed after each change of the chain list. A figure is fillable when it has at least one chain
// and every chain is closed. Closed chains of 300 and 200 give a fillable figure of length 500; if
// one is open, the length is the same but the fill is reset to none and white. Closing the chain
// later does not bring the old fill back.
void GroupGraph::UpdateFillState(FontData* font) {
  bool allClosed = !chains.IsEmpty();
  std::int16_t sum = 0;
  for (const ListNode* node = chains.GetHead(); node != nullptr; node = node->next) {
    allClosed = allClosed && ChainOf(node)->IsClosed();
    sum = static_cast<std::int16_t>(sum + ChainOf(node)->GetTotalLength());
  }
  fillable = allClosed ? 1 : 0;
  if (!allClosed) SetFill(0, kNoFill, kWhite, 0);
  totalLength = sum;
  // Comes last, so that the layout finds the new total length.
  LayoutText(font);
}

void GroupGraph::LayoutText(FontData* font) {
  if (text != nullptr) static_cast<void>(text->LayoutAlongPath(font));
}

void GroupGraph::Draw(GDI& gdi, int dx, int dy) const {
  if (IsFillable() && mode != kNoFill) {
    // The chains are drawn twice. This first pass only collects them in one path for the fill; the
    // second draws the visible lines on top of it, and the text comes last. CloseFigure after each
    // chain keeps the chains separate figures within the path.
    gdi.BeginPath();
    for (const ListNode* node = chains.GetHead(); node != nullptr; node = node->next) {
      ChainOf(node)->Draw(gdi, dx, dy);
      gdi.CloseFigure();
    }
    // The inverted fill passes 0 for pattern and colour, so the stored values have no effect on
    // it.
    if (mode == kInvertFill)
      gdi.FillPath(0, kNotXor, 0, 0);
    else
      gdi.FillPath(pattern, kCopy, static_cast<GDI::Colour>(colour), 0);
  }
  for (const ListNode* node = chains.GetHead(); node != nullptr; node = node->next)
    ChainOf(node)->Draw(gdi, dx, dy);
  if (text != nullptr && text->GetCount() > 0)
    text->Draw(gdi, dx, dy, 0, text->GetCount() - 1, false);
}

void GroupGraph::DrawOutline(GDI& gdi, int dx, int dy) const {
  for (const ListNode* node = chains.GetHead(); node != nullptr; node = node->next)
    ChainOf(node)->DrawOutline(gdi, dx, dy);
}

// Returns null and leaves distance at kFarAway if no chain offers a nearer piece. The strict
// comparison favours the earlier chain: with distances 12, 5 and 5 the piece of the second is
// returned.
BaseGraph* GroupGraph::FindNearestPiece(int x, int y, int& distance) const {
  BaseGraph* best = nullptr;
  distance = BaseGraph::kFarAway;
  for (const ListNode* node = chains.GetHead(); node != nullptr; node = node->next) {
    int d = 0;
    BaseGraph* piece = ChainOf(node)->FindNearestPiece(x, y, d);
    if (piece != nullptr && d < distance) {
      distance = d;
      best = piece;
    }
  }
  return best;
}

// Works like FindNearestPiece, but handle is written only when a piece is found; check the result
// before using it.
BaseGraph* GroupGraph::FindNearestEnd(int x, int y, int& handle, int& distance) const {
  BaseGraph* best = nullptr;
  distance = BaseGraph::kFarAway;
  for (const ListNode* node = chains.GetHead(); node != nullptr; node = node->next) {
    int d = 0, h = 0;
    BaseGraph* piece = ChainOf(node)->FindNearestEnd(x, y, h, d);
    if (piece != nullptr && d < distance) {
      distance = d;
      handle = h;
      best = piece;
    }
  }
  return best;
}

void GroupGraph::GetBounds(int& left, int& top, int& right, int& bottom) const {
  // Starts from empty bounds, which the bounds of each chain then widen; a figure without chains
  // keeps them.
  EmptyBounds(left, top, right, bottom);
  for (const ListNode* node = chains.GetHead(); node != nullptr; node = node->next) {
    int l = 0, t = 0, r = 0, b = 0;
    ChainOf(node)->GetBounds(l, t, r, b);
    AddBounds(left, top, right, bottom, l, t, r, b);
  }
}

bool GroupGraph::IsInside(int left, int top, int right, int bottom) const {
  int l = 0, t = 0, r = 0, b = 0;
  GetBounds(l, t, r, b);
  // Bounds that touch the edges of the rectangle count as inside.
  return l >= left && t >= top && r <= right && b <= bottom;
}

void GroupGraph::Scale(float sx, float sy, FontData* font) {
  if (sx == 1 && sy == 1) return;
  int left = 0, top = 0, right = 0, bottom = 0;
  // Taken once before the loop, so that chains already moved do not shift the reference corner for
  // the later ones.
  GetBounds(left, top, right, bottom);
  for (const ListNode* node = chains.GetHead(); node != nullptr; node = node->next) {
    ConnectGraph* chain = ChainOf(node);
    int l = 0, t = 0, r = 0, b = 0;
    chain->GetBounds(l, t, r, b);
    // Moves the chain by its offset from the figure's corner times (sx - 1), so the gaps between
    // chains grow with the chains. With left 100, l 140 and sx 1.5 this is 60 - 40 = 20, which
    // puts the chain at 160, one and a half times 40 from the corner.
    chain->MovePieces(
        static_cast<int>(static_cast<float>(l - left) * sx + static_cast<float>(left - l)),
        static_cast<int>(static_cast<float>(t - top) * sy + static_cast<float>(top - t)));
    chain->Scale(sx, sy, font);
  }
}

void GroupGraph::PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const {
  const ListNode* node = chains.GetHead();
  // A figure without chains has no path; the result is the origin with a direction to the right.
  if (node == nullptr) {
    x = y = 0;
    if (dirX != nullptr) *dirX = 1;
    if (dirY != nullptr) *dirY = 0;
    return;
  }
  // The distance is passed on unreduced: it is at least the length of the whole figure, and the
  // last chain decides what to do with it.
  if (distance >= totalLength) {
    ChainOf(chains.GetTail())->PointAt(distance, x, y, dirX, dirY);
    return;
  }
  // Takes off the length of each chain passed. With chains of 100 and 50, distance 120 ends at 20
  // on the second, and exactly 100 at its start. The test of next keeps the walk from running off
  // the list.
  while (node->next != nullptr && distance >= ChainOf(node)->GetTotalLength()) {
    distance -= ChainOf(node)->GetTotalLength();
    node = node->next;
  }
  ChainOf(node)->PointAt(distance, x, y, dirX, dirY);
}

// The chain belongs to the list at once, so a caller that fails while filling it has nothing to
// free. It has no group until the caller sets one.
ConnectGraph* GroupGraph::AppendDetachedChain() {
  auto* chain = new (std::nothrow) ConnectGraph();
  if (chain == nullptr || !chains.Append(chain)) {
    delete chain;
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  return chain;
}

bool GroupGraph::CopyFrom(GroupGraph& other, FontData* font) {
  // Without this test, Clear would empty the source.
  if (&other == this) return true;
  Clear();
  for (const ListNode* node = other.chains.GetHead(); node != nullptr; node = node->next) {
    ConnectGraph* chain = AppendDetachedChain();
    const bool copied = chain != nullptr && chain->CopyFrom(*ChainOf(node), nullptr);
    // Set even when the copy failed, because the chain is in the list and stays there. After a
    // failure the figure keeps the chains copied so far.
    if (chain != nullptr) chain->SetGroup(this);
    if (!copied) {
      UpdateFillState(font);
      return false;
    }
  }
  int otherPattern = 0, otherMode = 0, reserved = 0;
  std::int32_t otherColour = 0;
  // GetFill also turns an inverted fill of the source into a pattern fill, so the source can
  // change here.
  other.GetFill(otherPattern, otherMode, otherColour, reserved);
  SetFill(otherPattern, otherMode, otherColour, reserved);
  if (other.text != nullptr) {
    auto* copy = new (std::nothrow) LineText(this);
    if (copy == nullptr || !copy->CopyFrom(*other.text)) {
      delete copy;
      PostError(ERR_NO_MEMORY);
      UpdateFillState(font);
      return false;
    }
    // Clear has left text null, so a plain assignment loses nothing. The text is in place before
    // UpdateFillState lays it out.
    text = copy;
  }
  UpdateFillState(font);
  return true;
}

void GroupGraph::ReleaseTextBitmaps(bool writeFirst) {
  if (text != nullptr) text->ReleaseBitmaps(writeFirst);
}

std::int32_t GroupGraph::GetTextWordCount() const { return text != nullptr ? text->GetCount() : 0; }

// Returns false without a text. With one, the range covers every word and a negative result means
// failure; the two conversions below follow the same rule.
bool GroupGraph::ConvertText(int conversion) {
  return text != nullptr && text->ConvertRange(conversion, 0, text->GetCount() - 1) >= 0;
}

bool GroupGraph::ConvertTextPunctuation() {
  return text != nullptr && text->ConvertPunctuationForDirection(0, text->GetCount() - 1) >= 0;
}

bool GroupGraph::ConvertTextSpecialCodes(int fromSet, int toSet) {
  return text != nullptr && text->ConvertSpecialCodes(fromSet, toSet, 0, text->GetCount() - 1) >= 0;
}

// Read depends on this exact order of fields and of additions to the sum. The word count is
// written but not added here, and Read does not add it either.
bool GroupGraph::Write(BaseFileIO& file, std::int32_t& sum) const {
  static_cast<void>(file.WriteChar(static_cast<char>(pattern)));
  static_cast<void>(file.WriteChar(static_cast<char>(mode)));
  static_cast<void>(file.WriteLong(colour));
  static_cast<void>(file.WriteLong(0));
  const std::int32_t count = chains.GetCount();
  static_cast<void>(file.WriteLong(count));
  AddToChecksum(sum, pattern);
  AddToChecksum(sum, mode);
  AddToChecksum(sum, static_cast<std::uint32_t>(colour));
  AddToChecksum(sum, static_cast<std::uint32_t>(count));
  for (const ListNode* node = chains.GetHead(); node != nullptr; node = node->next)
    if (!ChainOf(node)->Write(file, sum)) return false;
  const std::int32_t words = GetTextWordCount();
  if (!file.WriteLong(words)) return false;
  // A count of 0 ends the record: neither words nor format follow.
  if (words == 0) return true;
  return text->WriteWords(file, sum, 0, words - 1) && text->WriteFormat(file, sum);
}

bool GroupGraph::Read(BaseFileIO& file, std::int32_t& sum, int version,
                      const TextReadContext& context) {
  Clear();
  const int readPattern = file.ReadUChar();
  int readMode = file.ReadUChar();
  const std::int32_t readColour = file.ReadLong();
  const std::int32_t reserved = file.ReadLong();
  // At least one chain is required. The shortest record takes 24 bytes, so with 240 bytes left a
  // count of 10 passes and 11 does not.
  const std::int32_t count = file.ReadLong();
  // A count the bytes left cannot hold is refused before any chain is made.
  if (count <= 0 || count > file.GetRemaining() / kShortestChainRecord) {
    PostError(ERR_BAD_DATA, kTypeName);
    return false;
  }
  // The mode goes into the sum as it stands in the file, so this has to come before its conversion
  // for old versions.
  for (std::int32_t value : {readPattern, readMode, readColour, reserved, count})
    AddToChecksum(sum, static_cast<std::uint32_t>(value));
  for (std::int32_t i = 0; i < count; ++i) {
    ConnectGraph* chain = AppendDetachedChain();
    if (chain == nullptr) return false;
    const bool read = chain->Read(file, sum, version);
    // Done before the result is tested, since a chain that failed to read also stays in the list.
    chain->SetGroup(this);
    if (!read) return false;
  }
  // Up to this version the byte holds a draw mode, which is translated to a fill mode with the
  // help of the colour.
  if (version <= kLastDrawModeVersion) readMode = FillMode::OfDrawMode(readMode, readColour);
  SetFill(readPattern, readMode, readColour, 0);
  SetLineText(nullptr);
  const std::int32_t words = file.ReadLong();
  // A negative count also goes to ReadText, which refuses it.
  if (words != 0 && !ReadText(file, sum, words, context)) return false;
  // Runs once chains, fill and text are in place; a fill read for a figure with an open chain is
  // dropped here.
  UpdateFillState(nullptr);
  return true;
}

bool GroupGraph::ReadText(BaseFileIO& file, std::int32_t& sum, std::int32_t words,
                          const TextReadContext& context) {
  // A count the bytes left cannot hold is refused before the text is made.
  if (words < 0 || words > file.GetRemaining() / BaseWord::kShortRecord) {
    PostError(ERR_BAD_DATA, kTypeName);
    return false;
  }
  // Held by this local pointer until everything has been read and checked. Each failure deletes
  // it, so the figure never gets a half-read text.
  auto* read = new (std::nothrow) LineText(this);
  if (read == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  // Words come before the format, as in Write; the format is not read if the words fail.
  if (!read->ReadWords(file, sum, context, 0) || !read->ReadFormat(file, sum, context)) {
    delete read;
    return false;
  }
  // The word list repeats the figure's count: a list of another length is a damaged record.
  if (read->GetCount() != words) {
    delete read;
    PostError(ERR_BAD_DATA, kTypeName);
    return false;
  }
  SetLineText(read);
  return true;
}

/*
 * Keeps a layer's figures in a linked list and owns each one from the moment it is linked until
 * RemoveFigure hands it back or DeleteGroup frees it. Rectangle operations that change whole
 * figures go through ForEachInside, which tests a figure's bounds and passes it to a small action,
 * while line attributes are tested chain by chain. Saving writes a count, the figures and a
 * running sum; ReadAppend expects the same order and takes back its own appends on failure. Text
 * operations are handed on to the figures in list order.
 */
#include "content/GraphData.h"

#include <algorithm>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "content/GraphBounds.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"

namespace {

const char kTypeName[] = "圖形";
// Posted when the sum stored in a layer record differs from the one built up while reading; it
// says that the check code is wrong and the data has a problem.
const char kChecksumText[] = "圖形檢查碼不對，圖形資料有問題";

// The shortest figure record: fill, reserved word, chain count, one chain of one piece of two
// points and the word count.
constexpr std::int32_t kShortestFigureRecord = 1 + 1 + 4 + 4 + 4 + (1 + 4 + 2 + 2 + 8 + 7) + 4;

// The cast is unchecked, so nothing but GroupGraph objects may be linked into a layer's list, also
// by users of GetList.
GroupGraph* FigureAt(const ListNode* node) { return static_cast<GroupGraph*>(node->object); }

ConnectGraph* ChainAt(const ListNode* node) { return static_cast<ConnectGraph*>(node->object); }

// Works out (corner - origin) * (factor - 1), cut toward zero: the way a corner travels when
// scaled about the origin. Corner 30, origin 10 and factor 1.5 give 20 * 1.5 - 20 = 10, so the
// corner goes from 30 to 40.
int ScaledShift(int corner, int origin, float factor) {
  return static_cast<int>(static_cast<float>(corner - origin) * factor +
                          static_cast<float>(origin - corner));
}

}  // namespace

GraphData::GraphData() : figures(false) {}

GraphData::~GraphData() { Clear(); }

// The head is fetched afresh in each round because DeleteGroup unlinks and frees it.
void GraphData::Clear() {
  while (!figures.IsEmpty()) DeleteGroup(FigureAt(figures.GetHead()));
}

// On success the layer owns the figure. On false it is not linked, and the callers here delete it
// themselves.
bool GraphData::AppendFigure(GroupGraph* figure) { return figures.Append(figure); }

bool GraphData::InsertFigure(GroupGraph* after, GroupGraph* figure) {
  return figures.InsertAfter(after, figure);
}

// Only unlinks: the figure lives on and its deletion becomes the caller's duty.
void GraphData::RemoveFigure(GroupGraph* figure) { figures.Remove(figure); }

// Unlinks first, so that the list does not keep a node for a freed figure. Pointers to the figure,
// or to chains and pieces in it, must not be used afterwards.
void GraphData::DeleteGroup(GroupGraph* figure) {
  figures.Remove(figure);
  delete figure;
}

// Follows the chain's own link and does not search this list, so callers must pass chains of this
// layer.
GroupGraph* GraphData::FigureOf(const ConnectGraph* chain) const {
  return chain != nullptr ? chain->GetGroup() : nullptr;
}

template <typename Action>
void GraphData::ForEachInside(int left, int top, int right, int bottom, Action action) {
  for (ListNode* node = figures.GetHead(); node != nullptr;) {
    GroupGraph* figure = FigureAt(node);
    // The step comes before the action, because DeleteInRect's action frees the figure along with
    // its node. An action may therefore remove the figure it is given, but not the one after it.
    node = node->next;
    if (figure->IsInside(left, top, right, bottom)) action(*figure);
  }
}

void GraphData::Draw(GDI& gdi, int dx, int dy) const {
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next)
    FigureAt(node)->Draw(gdi, dx, dy);
}

void GraphData::MoveAll(int dx, int dy, FontData* font) {
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next)
    FigureAt(node)->Move(dx, dy, font);
}

// Each figure reports its own nearest piece and the smallest distance wins. The comparison is
// strict, so at equal distances the earlier figure in the list is kept.
BaseGraph* GraphData::FindNearestPiece(int x, int y, int& distance) const {
  BaseGraph* best = nullptr;
  distance = BaseGraph::kFarAway;
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next) {
    int d = 0;
    BaseGraph* piece = FigureAt(node)->FindNearestPiece(x, y, d);
    if (piece != nullptr && d < distance) {
      distance = d;
      best = piece;
    }
  }
  return best;
}

// Works like FindNearestPiece but for end handles. The handle is written only together with a
// result, so it keeps the caller's value when null is returned.
BaseGraph* GraphData::FindNearestEnd(int x, int y, int& handle, int& distance) const {
  BaseGraph* best = nullptr;
  distance = BaseGraph::kFarAway;
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next) {
    int d = 0, h = 0;
    BaseGraph* piece = FigureAt(node)->FindNearestEnd(x, y, h, d);
    if (piece != nullptr && d < distance) {
      distance = d;
      handle = h;
      best = piece;
    }
  }
  return best;
}

void GraphData::GetBounds(int& left, int& top, int& right, int& bottom) const {
  // Starting from inverted extremes lets the first figure's bounds replace them entirely; starting
  // from zeros would pull the origin into the union.
  EmptyBounds(left, top, right, bottom);
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next) {
    int l = 0, t = 0, r = 0, b = 0;
    FigureAt(node)->GetBounds(l, t, r, b);
    AddBounds(left, top, right, bottom, l, t, r, b);
  }
}

bool GraphData::GetBoundsInRect(int& left, int& top, int& right, int& bottom) const {
  // The union is gathered in locals because the parameters still serve as the test rectangle.
  // Writing to them inside the loop would change which of the later figures count as inside.
  int ul = 0, ut = 0, ur = 0, ub = 0;
  EmptyBounds(ul, ut, ur, ub);
  bool any = false;
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next) {
    const GroupGraph* figure = FigureAt(node);
    if (!figure->IsInside(left, top, right, bottom)) continue;
    int l = 0, t = 0, r = 0, b = 0;
    figure->GetBounds(l, t, r, b);
    AddBounds(ul, ut, ur, ub, l, t, r, b);
    any = true;
  }
  if (!any) return false;
  left = ul;
  top = ut;
  right = ur;
  bottom = ub;
  return true;
}

// Takes two passes with the same test, since the count stands before the figures in the record.
// Both passes must select the same figures, or the reader would lose its place.
bool GraphData::WriteInRect(BaseFileIO& file, int left, int top, int right, int bottom) const {
  std::int32_t count = 0;
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next)
    if (FigureAt(node)->IsInside(left, top, right, bottom)) ++count;
  static_cast<void>(file.WriteLong(count));
  // An empty record is the count alone, without a sum; ReadAppend stops at a zero count to match.
  if (count == 0) return true;
  std::int32_t sum = 0;
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next)
    if (FigureAt(node)->IsInside(left, top, right, bottom) && !FigureAt(node)->Write(file, sum))
      return false;
  static_cast<void>(file.WriteLong(sum));
  return true;
}

// Reads what WriteInRect wrote: the count, that many figures, then the sum that their Read calls
// have built up. Figures are linked before they are read, so one rollback covers complete and
// half-read ones alike.
bool GraphData::ReadAppend(BaseFileIO& file, int dx, int dy, int version,
                           const TextReadContext& context) {
  const std::int32_t count = file.ReadLong();
  if (count == 0) return true;
  // Everything after the old last figure is this call's and goes again on a failure, so that
  // a broken record never reaches the page or its next save.
  ListNode* const before = figures.GetTail();
  // Deletes from the tail back to the remembered node, which is null if the layer was empty at the
  // start.
  const auto dropAppended = [&] {
    while (figures.GetTail() != before) DeleteGroup(FigureAt(figures.GetTail()));
  };
  // Rejects a count that the rest of the file cannot hold, before anything is allocated. The
  // shortest record takes 42 bytes, so 100 remaining bytes allow at most 100 / 42 = 2 figures and
  // a count of 3 fails.
  if (count > file.GetRemaining() / kShortestFigureRecord) {
    PostError(ERR_BAD_DATA, kTypeName);
    return false;
  }
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    auto* figure = new (std::nothrow) GroupGraph();
    if (figure == nullptr) PostError(ERR_NO_MEMORY);
    if (figure == nullptr || !AppendFigure(figure)) {
      // This figure was not linked, so dropAppended would miss it; deleting null does nothing.
      delete figure;
      dropAppended();
      return false;
    }
    if (!figure->Read(file, sum, version, context)) {
      dropAppended();
      return false;
    }
    if (dx != 0 || dy != 0) figure->Move(dx, dy, nullptr);
  }
  // The sum can be compared only after the last figure, when all of them are already in the list,
  // so a mismatch has to take them out again.
  if (file.ReadLong() != sum) {
    PostErrorText(kChecksumText);
    dropAppended();
    return false;
  }
  return true;
}

bool GraphData::ReadAt(BaseFileIO& file, int dx, int dy, int version,
                       const TextReadContext& context) {
  return ReadAppend(file, dx, dy, version, context);
}

// The old figures go before reading starts, so a failed read leaves the layer empty and does not
// bring them back.
bool GraphData::Read(BaseFileIO& file, int version, const TextReadContext& context) {
  Clear();
  return ReadAppend(file, 0, 0, version, context);
}

void GraphData::DeleteInRect(int left, int top, int right, int bottom) {
  ForEachInside(left, top, right, bottom, [this](GroupGraph& figure) { DeleteGroup(&figure); });
}

void GraphData::MoveInRect(int left, int top, int right, int bottom, int dx, int dy,
                           FontData* font) {
  ForEachInside(left, top, right, bottom, [&](GroupGraph& figure) { figure.Move(dx, dy, font); });
}

// The move is worked out from the unscaled corner, so it has to come before Scale, which then
// works from the figure's own top-left corner. With left 10, a figure at 30, sx 1.5 and dx 5, the
// move is 5 + 10 = 15 and the corner lands on 45, which is 10 + 20 * 1.5 + 5.
void GraphData::ScaleAbout(GroupGraph& figure, int left, int top, float sx, float sy, int dx,
                           int dy, FontData* font) {
  int fl = 0, ft = 0, fr = 0, fb = 0;
  figure.GetBounds(fl, ft, fr, fb);
  figure.Move(dx + ScaledShift(fl, left, sx), dy + ScaledShift(ft, top, sy), font);
  figure.Scale(sx, sy, font);
}

void GraphData::ScaleInRect(int left, int top, int right, int bottom, float sx, float sy, int dx,
                            int dy, FontData* font) {
  if (sx == 1 && sy == 1) return;
  ForEachInside(left, top, right, bottom,
                [&](GroupGraph& figure) { ScaleAbout(figure, left, top, sx, sy, dx, dy, font); });
}

// Uses the layer's own bounds as the rectangle, so every figure lies inside and the layer's
// top-left corner stays put. In an empty layer there is nothing to visit.
void GraphData::ScaleAll(float sx, float sy, FontData* font) {
  int left = 0, top = 0, right = 0, bottom = 0;
  GetBounds(left, top, right, bottom);
  ScaleInRect(left, top, right, bottom, sx, sy, 0, 0, font);
}

void GraphData::ResizeInRect(int left, int top, int right, int bottom, float f, FontData* font) {
  if (f == 1) return;
  ForEachInside(left, top, right, bottom, [&](GroupGraph& figure) { figure.Scale(f, f, font); });
}

// The factors are taken per figure and per axis: a 40 by 20 figure set to 100 by 10 is scaled by
// 2.5 and 0.5. Target sizes below 1 count as 1, so a figure is not scaled to nothing.
void GraphData::SetSizeInRect(int left, int top, int right, int bottom, int width, int height,
                              FontData* font) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  ForEachInside(left, top, right, bottom, [&](GroupGraph& figure) {
    int l = 0, t = 0, r = 0, b = 0;
    figure.GetBounds(l, t, r, b);
    const int w = r - l, h = b - t;
    if (w == width && h == height) return;
    // A straight horizontal or vertical line has a side of 0; counting it as 1 avoids a division
    // by zero.
    figure.Scale(static_cast<float>(width) / static_cast<float>(std::max(w, 1)),
                 static_cast<float>(height) / static_cast<float>(std::max(h, 1)), font);
  });
}

// Stops at the first copy that fails and leaves the copies already made in the target.
bool GraphData::CopyInRect(int left, int top, int right, int bottom, int dx, int dy, FontData* font,
                           GraphData* target) {
  if (target == nullptr) target = this;
  // Copies into this layer land behind the old last figure and are not copied again.
  const ListNode* last = figures.GetTail();
  // The loop ends at the old last node, not at the end of the list, which grows while copying into
  // this layer. A null last means an empty list and skips the loop.
  for (const ListNode* node = figures.GetHead(); last != nullptr; node = node->next) {
    GroupGraph* figure = FigureAt(node);
    if (figure->IsInside(left, top, right, bottom) && !target->AddCopy(*figure, dx, dy, font))
      return false;
    if (node == last) break;
  }
  return true;
}

// The copy is filled before it is linked, so a failed one can simply be deleted without touching
// the list. Any of the three failures is posted as lack of memory.
bool GraphData::AddCopy(GroupGraph& figure, int dx, int dy, FontData* font) {
  auto* copy = new (std::nothrow) GroupGraph();
  if (copy == nullptr || !copy->CopyFrom(figure, font) || !AppendFigure(copy)) {
    delete copy;
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (dx != 0 || dy != 0) copy->Move(dx, dy, font);
  return true;
}

bool GraphData::CopyFrom(GraphData& other, FontData* font) {
  // Clearing first would delete the very figures to be copied if both were the same layer.
  if (&other == this) return true;
  Clear();
  for (const ListNode* node = other.figures.GetHead(); node != nullptr; node = node->next) {
    if (!AddCopy(*FigureAt(node), 0, 0, font)) {
      Clear();
      return false;
    }
  }
  return true;
}

void GraphData::UpdateAll(FontData* font) {
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next)
    FigureAt(node)->LayoutText(font);
}

namespace {

// Each chain of each figure whose own bounds lie inside the rectangle.
template <typename Action>
void ForEachChainInside(LinkList& figures, int left, int top, int right, int bottom,
                        Action action) {
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next)
    for (const ListNode* c = FigureAt(node)->GetChains().GetHead(); c != nullptr; c = c->next)
      if (ChainAt(c)->IsInside(left, top, right, bottom)) action(*ChainAt(c));
}

}  // namespace

// The test is made on the chain and not on the figure, so a figure reaching out of the rectangle
// can have some of its chains changed and others left alone.
void GraphData::SetLineAttributesInRect(int left, int top, int right, int bottom, int width,
                                        int style, std::int32_t colour) {
  ForEachChainInside(figures, left, top, right, bottom,
                     [&](ConnectGraph& chain) { chain.SetLineAttributes(width, style, colour); });
}

void GraphData::SetLineWidthInRect(int left, int top, int right, int bottom, int width) {
  ForEachChainInside(figures, left, top, right, bottom,
                     [&](ConnectGraph& chain) { chain.SetLineWidth(width); });
}

void GraphData::SetLineStyleInRect(int left, int top, int right, int bottom, int style) {
  ForEachChainInside(figures, left, top, right, bottom,
                     [&](ConnectGraph& chain) { chain.SetLineStyle(style); });
}

void GraphData::SetLineColorInRect(int left, int top, int right, int bottom, std::int32_t colour) {
  ForEachChainInside(figures, left, top, right, bottom,
                     [&](ConnectGraph& chain) { chain.SetLineColor(colour); });
}

void GraphData::SetFillInRect(int left, int top, int right, int bottom, int pattern, int mode,
                              std::int32_t colour, int reserved) {
  ForEachInside(left, top, right, bottom, [&](GroupGraph& figure) {
    if (figure.IsFillable()) figure.SetFill(pattern, mode, colour, reserved);
  });
}

// The piece must not be null. After a success its figure may be gone as well, so callers must not
// keep using a figure pointer they held before.
bool GraphData::RemovePiece(BaseGraph* piece, FontData* font) {
  GroupGraph* figure = FigureOf(piece->GetOwner());
  if (figure == nullptr || !figure->RemovePiece(piece, font)) return false;
  if (figure->IsEmpty()) DeleteGroup(figure);
  return true;
}

void GraphData::DeletePiecesInRect(int left, int top, int right, int bottom, FontData* font) {
  DeleteInRect(left, top, right, bottom);
  // Each removal may split chains and delete figures, so the scan starts again after it.
  for (bool removed = true; removed;) {
    removed = false;
    for (const ListNode* node = figures.GetHead(); node != nullptr && !removed; node = node->next) {
      for (const ListNode* c = FigureAt(node)->GetChains().GetHead(); c != nullptr && !removed;
           c = c->next) {
        for (const ListNode* p = ChainAt(c)->GetPieces().GetHead(); p != nullptr; p = p->next) {
          auto* piece = static_cast<BaseGraph*>(p->object);
          if (!piece->IsInside(left, top, right, bottom)) continue;
          // A refusal ends the whole call, because a new scan would come upon the same piece again
          // and never finish.
          if (!RemovePiece(piece, font)) return;
          removed = true;
          break;
        }
      }
    }
  }
}

// Picks the tightest figure by its shorter side: around the same point, a box of 200 by 30 (side
// 30) beats one of 50 by 50. Points on the edge count as inside, and of equal sides the earlier
// figure stays.
GroupGraph* GraphData::FindTextFigure(int x, int y, int& size) const {
  GroupGraph* best = nullptr;
  size = BaseGraph::kFarAway;
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next) {
    GroupGraph* figure = FigureAt(node);
    if (!figure->IsFillable()) continue;
    int l = 0, t = 0, r = 0, b = 0;
    figure->GetBounds(l, t, r, b);
    if (x < l || x > r || y < t || y > b) continue;
    const int side = std::min(r - l, b - t);
    if (best == nullptr || side < size) {
      best = figure;
      size = side;
    }
  }
  return best;
}

void GraphData::ReleaseTextBitmaps(bool writeFirst) {
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next)
    FigureAt(node)->ReleaseTextBitmaps(writeFirst);
}

std::int32_t GraphData::CountTextWords() const {
  std::int32_t words = 0;
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next)
    words += FigureAt(node)->GetTextWordCount();
  return words;
}

// The call stands to the left of the || on purpose: with changed first, the figures after the
// first changed one would be skipped. The two conversions below depend on the same order.
bool GraphData::ConvertTexts(int conversion) {
  bool changed = false;
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next)
    changed = FigureAt(node)->ConvertText(conversion) || changed;
  return changed;
}

bool GraphData::ConvertTextPunctuation() {
  bool changed = false;
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next)
    changed = FigureAt(node)->ConvertTextPunctuation() || changed;
  return changed;
}

bool GraphData::ConvertTextSpecialCodes(int fromSet, int toSet) {
  bool changed = false;
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next)
    changed = FigureAt(node)->ConvertTextSpecialCodes(fromSet, toSet) || changed;
  return changed;
}

void GraphData::ClearTextSelections() {
  for (const ListNode* node = figures.GetHead(); node != nullptr; node = node->next) {
    // A figure may have no text along it, hence the null test.
    LineText* text = FigureAt(node)->GetLineText();
    if (text != nullptr) text->ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  }
}

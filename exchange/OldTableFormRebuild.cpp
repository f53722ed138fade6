// The reconstruction of an old table form: tables are not stored, only the four border
// rulings of each table record; every other ruling and every cell finds its table by walking
// the ruling links until a border ruling is reached.
#include <algorithm>
#include <cstdlib>

#include "base/Big5View.h"
#include "exchange/OldTableForm.h"

namespace {

constexpr std::uint16_t kFullWidthAt = 0xA249;  // "＠": a text that names its cell
const char kBodyName[] = "本文";

}  // namespace

// NumberTables must run first: it puts the table numbers on the border rulings, where the next two
// steps look them up, and fills the formats, whose direction FindBodyFrames reads. The form must
// have been read successfully, since links are followed here without range checks.
void OldTableForm::Reconstruct() {
  NumberTables();
  SetRulingEnds();
  SetCellTables();
  bodyFrames = FindBodyFrames();
}

void OldTableForm::NumberTables() {
  formats.assign(items.size(), OldTextFormat{});
  rulingTable.assign(rulings.size(), 0);
  int number = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const OldTextBlock* block = GetTextBlock(static_cast<int>(i));
    if (block != nullptr && i <= kLastFormattedItem) formats[i] = OldTextFormat::Of(*block);
    if (items[i].IsCell()) continue;
    // Table records are numbered from 1 in item order, which leaves 0 for no table. A ruling named
    // by two records keeps the later number.
    ++number;
    for (int link : items[i].links) rulingTable[static_cast<std::size_t>(link)] = number;
  }
}

void OldTableForm::SetRulingEnds() {
  ends.assign(rulings.size(), std::array<int, 4>{});
  for (std::size_t r = 0; r < rulings.size(); ++r) {
    const OldRulingRecord& ruling = rulings[r];
    if (!ruling.IsBorder()) rulingTable[r] = TableOfBorder(FindTableBorder(static_cast<int>(r)));
    ends[r] = ruling.links;
    if (!ruling.IsDiagonal()) continue;
    const auto& l = ruling.links;
    // Links 0 and 1 place one end of the diagonal, links 2 and 3 the other. One end with both its
    // links on borders is enough to go on.
    if (!(IsBorder(l[0]) && IsBorder(l[1])) && !(IsBorder(l[2]) && IsBorder(l[3]))) continue;
    // A diagonal from corner to corner of a table with rounded corners runs between the
    // table's own borders.
    const int record = FindTableRecord(FindTableBorder(l[1]));
    if (record >= 0 && items[static_cast<std::size_t>(record)].CornerFlags() != 0)
      ends[r] = items[static_cast<std::size_t>(record)].links;
  }
}

void OldTableForm::SetCellTables() {
  cellTable.assign(items.size(), 0);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].IsCell())
      cellTable[i] = TableOfBorder(FindTableBorder(items[i].links[OldTableItem::kTop]));
}

int OldTableForm::FindTableRecord(int top) const {
  if (top < 0) return -1;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!items[i].IsCell() && items[i].links[OldTableItem::kTop] == top) return static_cast<int>(i);
  return -1;
}

// Links 0 and 1 of a horizontal ruling are the rulings at its left and right ends, those of a
// vertical one the rulings at its top and bottom. A vertical start is therefore first swapped for
// the ruling at its top. Say inner ruling 4 starts at left border 1, whose top is border 0: b is
// 1, First(1) is 0 and not 4, so the walk moves to 0 and stops there.
int OldTableForm::FindTableBorder(int r) const {
  if (r < 0 || r >= static_cast<int>(rulings.size())) return -1;
  if (rulings[static_cast<std::size_t>(r)].IsVertical()) r = First(r);
  for (int steps = 0; !IsBorder(r); ++steps) {
    // Bounds the walk at 799 moves, since links that run in a circle would otherwise never end it.
    if (steps == kMostWalkSteps) return -1;
    const int b = First(r);
    if (First(b) != r) {
      r = First(b);
      continue;
    }
    const int c = Second(b);
    if (First(c) != b) {
      r = c;
      continue;
    }
    const int d = Second(c);
    if (Second(d) != c) {
      r = Second(d);
      continue;
    }
    const int e = First(d);
    // If e ends at d as well, there is no further ruling to step to and the walk fails.
    if (Second(e) == d) return -1;
    r = First(Second(e));
  }
  // From the border reached to its left border, and from there to the top one, so a walk that ends
  // on the bottom border gives the same answer as one that ends on the top.
  return First(First(r));
}

bool OldTableForm::CellNameBytes(int item, std::string& name) const {
  name.clear();
  const OldTextBlock* block = GetTextBlock(item);
  if (block == nullptr || block->Count() == 0 || block->Code(0) != kFullWidthAt) return false;
  for (int i = 1; i < block->Count(); ++i) {
    const std::uint16_t code = block->Code(i);
    if (code == 0) break;
    // A code above 128 gives two bytes, high byte first: 0xA4E5 becomes A4 E5, while 0x41 gives
    // the single byte 41.
    if (code > 128) name.push_back(static_cast<char>(code >> 8));
    name.push_back(static_cast<char>(code & 0xFF));
  }
  return true;
}

std::string OldTableForm::GetOldCellName(int item) const {
  std::string name;
  if (!CellNameBytes(item, name)) return {};
  return name.substr(0, Big5View(name).CutLength(kMostNameBytes));
}

std::vector<OldTableForm::BodyFrame> OldTableForm::FindBodyFrames() const {
  int body = -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (GetOldCellName(static_cast<int>(i)) != kBodyName) continue;
    if (body >= 0) return {};  // two bodies: no list
    body = static_cast<int>(i);
  }
  if (body < 0) return {};
  const auto [left, top, right, bottom] = GetItemBounds(body);
  const bool columns = GetTextFormat(body).direction != 0;
  std::vector<BodyFrame> frames;
  frames.push_back(columns ? BodyFrame{body, left, right} : BodyFrame{body, top, bottom});
  const int span = columns ? right - left : bottom - top;
  for (std::size_t j = 0; j < items.size(); ++j) {
    if (static_cast<int>(j) == body) continue;
    const auto [l, t, r, b] = GetItemBounds(static_cast<int>(j));
    // A column must share the body's top and bottom exactly, lie to its left and have nearly its
    // width: for a body 200 wide, 219 is accepted and 220 is not. Rows are tested the same way
    // with the axes exchanged.
    const bool inLine =
        columns ? t == top && b == bottom && l < left && std::abs(r - l - span) < kFrameTolerance
                : l == left && r == right && t > top && std::abs(b - t - span) < kFrameTolerance;
    if (inLine)
      frames.push_back(columns ? BodyFrame{static_cast<int>(j), l, r}
                               : BodyFrame{static_cast<int>(j), t, b});
  }
  // Columns flow leftwards, rows downwards: the body comes first either way.
  std::stable_sort(frames.begin(), frames.end(), [columns](const BodyFrame& a, const BodyFrame& b) {
    return columns ? a.low > b.low : a.low < b.low;
  });
  // Cut only after sorting, so that the body stays in and the frames farthest along the flow are
  // dropped.
  if (frames.size() > kMostBodyFrames) frames.resize(kMostBodyFrames);
  return frames;
}

int OldTableForm::GetBodyFrameNumber(int item) const {
  for (std::size_t i = 0; i < bodyFrames.size(); ++i)
    if (bodyFrames[i].item == item) return static_cast<int>(i) + 1;
  return 0;
}

ViewRect OldTableForm::GetItemBounds(int item) const {
  const auto& l = items[static_cast<std::size_t>(item)].links;
  return {Value(l[0]), Value(l[1]), Value(l[2]), Value(l[3])};
}

// Horizontal and vertical rulings are lengthened by their width at both ends: end rulings at 100
// and 300 with width 2 give 98 to 302. A diagonal takes all four coordinates from its links,
// because its own value holds link bytes. On false the outputs are left untouched.
bool OldTableForm::GetRulingGeometry(int r, int& x1, int& y1, int& x2, int& y2) const {
  const OldRulingRecord& ruling = rulings[static_cast<std::size_t>(r)];
  const int w = ruling.width;
  const auto& l = ruling.links;
  if (ruling.IsHorizontal()) {
    x1 = Value(l[0]) - w;
    x2 = Value(l[1]) + w;
    y1 = y2 = ruling.value;
  } else if (ruling.IsVertical()) {
    x1 = x2 = ruling.value;
    y1 = Value(l[0]) - w;
    y2 = Value(l[1]) + w;
  } else if (ruling.IsDiagonal()) {
    x1 = Value(l[0]);
    y1 = Value(l[1]);
    x2 = Value(l[2]);
    y2 = Value(l[3]);
  } else {
    return false;
  }
  return true;
}

/*
 * Finds a diagonal's end points from the four rulings it points to, and keeps, copies and stores
 * the fills of its two sides. GetSegment reads the rulings' positions at each call, so the
 * diagonal follows a ruling that moves. The point-based calls pick a side from that segment and
 * pass on to SetFill or GetFill. WriteFills and ReadFills must keep one field order, for the bytes
 * and for the running sum.
 */
#include "content/TableDLine.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "base/BaseFileIO.h"
#include "base/RunningSum.h"
#include "content/FillMode.h"
#include "content/TableHLine.h"
#include "content/TableVLine.h"

namespace {

// A missing ruling counts as position 0, so a diagonal without corners gives a segment of no
// length at the origin.
int PositionOf(const BaseTableHVLine* line) { return line != nullptr ? line->GetPosition() : 0; }

std::int64_t SquaredDistance(int x1, int y1, int x2, int y2) {
  // The squares need 64 bits: a difference of 50000 squared is 2,500,000,000, past the range of
  // int.
  const std::int64_t dx = x1 - x2;
  const std::int64_t dy = y1 - y2;
  return dx * dx + dy * dy;
}

}  // namespace

TableDLine::TableDLine(Table* owner) : BaseTableLine(owner, kDiagonal) {}

void TableDLine::GetSegment(int& x1, int& y1, int& x2, int& y2) const {
  x1 = PositionOf(firstV);
  y1 = PositionOf(firstH);
  x2 = PositionOf(secondV);
  y2 = PositionOf(secondH);
  // Both axes swap together to keep the slope: (300, 0) and (100, 200) become (100, 200) to (300,
  // 0).
  if (x2 < x1 || (x1 == x2 && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
}

void TableDLine::SetCorners(TableVLine* v1, TableHLine* h1, TableVLine* v2, TableHLine* h2) {
  firstV = v1;
  firstH = h1;
  secondV = v2;
  secondH = h2;
}

void TableDLine::GetCorners(TableVLine*& v1, TableHLine*& h1, TableVLine*& v2,
                            TableHLine*& h2) const {
  const int x1 = PositionOf(firstV);
  const int x2 = PositionOf(secondV);
  const bool reverse = x2 < x1 || (x1 == x2 && PositionOf(firstH) != PositionOf(secondH));
  v1 = reverse ? secondV : firstV;
  h1 = reverse ? secondH : firstH;
  v2 = reverse ? firstV : secondV;
  h2 = reverse ? firstH : secondH;
}

void TableDLine::SetFill(int side, int pattern, int mode, std::int32_t colour) {
  Fill& fill = SideOf(side);
  fill.pattern = static_cast<std::uint8_t>(pattern);
  fill.mode = static_cast<std::uint8_t>(mode);
  fill.colour = colour;
}

void TableDLine::GetFill(int side, int& pattern, int& mode, std::int32_t& colour) {
  Fill& fill = SideOf(side);
  // The rewrite changes the stored fill, which is why neither this getter nor the source of
  // CopyFrom is const.
  if (fill.mode == FillMode::kInvert) fill.mode = FillMode::kPattern;
  pattern = fill.pattern;
  mode = fill.mode;
  colour = fill.colour;
}

bool TableDLine::IsOnSecondSide(int x, int y) const {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GetSegment(x1, y1, x2, y2);
  // For (0, 0) to (100, 100), the point (80, 20) has squared distances 12800 from (0, 100) and 800
  // from (100, 0), so it is on side 2. A tie goes to side 1.
  return SquaredDistance(x, y, x1, y2) > SquaredDistance(x, y, x2, y1);
}

void TableDLine::SetFillAt(int x, int y, int pattern, int mode, std::int32_t colour) {
  SetFill(IsOnSecondSide(x, y) ? 2 : 1, pattern, mode, colour);
}

void TableDLine::GetFillAt(int x, int y, int& pattern, int& mode, std::int32_t& colour) {
  GetFill(IsOnSecondSide(x, y) ? 2 : 1, pattern, mode, colour);
}

bool TableDLine::CopyFrom(TableDLine* other) {
  if (other == nullptr) return false;
  for (int side : {1, 2}) {
    int pattern = 0, mode = 0;
    std::int32_t colour = 0;
    other->GetFill(side, pattern, mode, colour);
    SetFill(side, pattern, mode, colour);
  }
  return CopyAttributes(other);
}

bool TableDLine::WriteFills(BaseFileIO& file, std::int32_t& sum) const {
  for (const Fill& fill : fills) {
    static_cast<void>(file.WriteChar(static_cast<char>(fill.pattern)));
    static_cast<void>(file.WriteChar(static_cast<char>(fill.mode)));
    static_cast<void>(file.WriteLong(fill.colour));
    static_cast<void>(file.WriteLong(0));
    AddToChecksum(sum, fill.pattern);
    AddToChecksum(sum, fill.mode);
    AddToChecksum(sum, static_cast<std::uint32_t>(fill.colour));
  }
  return WriteAttributes(file, sum);
}

void TableDLine::ReadFills(BaseFileIO& file, std::int32_t& sum, int version) {
  for (Fill& fill : fills) {
    fill.pattern = file.ReadUChar();
    fill.mode = file.ReadUChar();
    fill.colour = file.ReadLong();
    static_cast<void>(file.ReadLong());
    AddToChecksum(sum, fill.pattern);
    AddToChecksum(sum, fill.mode);
    AddToChecksum(sum, static_cast<std::uint32_t>(fill.colour));
    // Converted only after the sum has taken the mode byte as stored, which is what the writer
    // summed.
    if (version <= FillMode::kLastDrawModeVersion)
      fill.mode = static_cast<std::uint8_t>(FillMode::OfDrawMode(fill.mode, fill.colour));
  }
  ReadAttributes(file, sum);
}

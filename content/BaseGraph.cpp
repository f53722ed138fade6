/*
 * Keeps what figures made of points have in common: copying, a bounds test, drawing with their own
 * line attributes, and storage with a running checksum. The points themselves are reached through
 * GetPoint, SetPoint and GetPointCount, and the line attributes are left to BaseLineData.
 */
#include "content/BaseGraph.h"

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/RunningSum.h"

namespace {
const char kTypeName[] = "圖形";
}

BaseGraph::BaseGraph(int type, ConnectGraph* owner, int width, int style, std::int32_t colour)
    : BaseLineData(width, style, colour), type(static_cast<std::uint8_t>(type)), owner(owner) {}

void BaseGraph::DrawWithAttributes(GDI& gdi, int dx, int dy, int* dashIndex, int* dashRest) const {
  Draw(gdi, dx, dy, GetWidth(), GetStyle(), GetColor(), dashIndex, dashRest);
}

// Edges that touch count as inside; a figure that only overlaps the rectangle does not.
bool BaseGraph::IsInside(int left, int top, int right, int bottom) const {
  int l = 0, t = 0, r = 0, b = 0;
  GetBounds(l, t, r, b);
  return l >= left && t >= top && r <= right && b <= bottom;
}

// The count is this figure's, so the other must have at least as many points. Type and owner stay
// as they are.
void BaseGraph::CopyShape(const BaseGraph& other) {
  const int count = GetPointCount();
  for (int i = 0; i < count; ++i) {
    int x = 0, y = 0;
    other.GetPoint(i, x, y);
    SetPoint(i, x, y);
  }
  static_cast<void>(CopyAttributes(&other));
}

bool BaseGraph::Write(BaseFileIO& file, std::int32_t& sum) const {
  static_cast<void>(file.WriteShort(type));
  const int count = GetPointCount();
  static_cast<void>(file.WriteShort(static_cast<std::int16_t>(count)));
  AddToChecksum(sum, count);
  for (int i = 0; i < count; ++i) {
    int x = 0, y = 0;
    GetPoint(i, x, y);
    static_cast<void>(file.WriteShort(static_cast<std::int16_t>(x)));
    static_cast<void>(file.WriteShort(static_cast<std::int16_t>(y)));
    // Sums the 16-bit values as written, since Read sums what it gets back from the file.
    AddToChecksum(sum, static_cast<std::int16_t>(x) + static_cast<std::int16_t>(y));
  }
  return BaseLineData::Write(file, sum);
}

// Starts at the point count: the type that Write puts first must already have been read, and is
// not in the checksum.
bool BaseGraph::Read(BaseFileIO& file, std::int32_t& sum) {
  const int count = file.ReadShort();
  // Checked before anything is set, so a wrong count leaves points and sum unchanged.
  if (count != GetPointCount()) {
    PostError(ERR_BAD_DATA, kTypeName);
    return false;
  }
  AddToChecksum(sum, count);
  for (int i = 0; i < count; ++i) {
    const int x = file.ReadShort();
    const int y = file.ReadShort();
    AddToChecksum(sum, x + y);
    SetPoint(i, x, y);
  }
  return BaseLineData::Read(file, sum);
}

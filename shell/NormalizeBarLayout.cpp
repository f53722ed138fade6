// Ordering and packing the tool bars' stored positions.
#include "shell/NormalizeBarLayout.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using Positions = std::array<BarPosition, kControlBars>;

// Packs a row of docked bars: the first to 0, every bar on the same line as its
// predecessor right after it. `along` is the packed coordinate, `across` the line's.
template <typename Along, typename Across, typename Extent>
void Pack(int* first, int* last, Positions& positions, int gap, bool resetFirst, Along along,
          Across across, Extent extent) {
  if (first == last) return;
  if (resetFirst) positions[*first].*along = 0;
  for (int* it = first + 1; it < last; ++it) {
    const BarPosition& before = positions[*(it - 1)];
    BarPosition& bar = positions[*it];
    if (bar.*across == before.*across) bar.*along = before.*along + before.*extent + gap;
  }
}

// Moves the bars of the location to `from` and sorts them; returns the end of the group.
template <typename Less>
int* Gather(int* from, int* end, const Positions& positions, std::int32_t location, Less less) {
  int* groupEnd = std::stable_partition(
      from, end, [&](int bar) { return positions[bar].location == location; });
  std::stable_sort(from, groupEnd, [&](int a, int b) { return less(positions[a], positions[b]); });
  return groupEnd;
}

}  // namespace

int NormalizeBarLayout(int* order, int gap, const BarScreen& screen) {
  Positions positions;
  for (int bar = 0; bar < kControlBars; ++bar) {
    order[bar] = bar;
    LoadBarPosition(bar, positions[bar], screen);
  }
  char enable[kControlBars + 1];
  LoadIconBarEnable(enable);
  const auto enabled = [&](int bar) {
    return bar < static_cast<int>(std::strlen(enable)) && enable[bar] == '1';
  };
  int* const end = order + kControlBars;
  int* const enabledEnd = std::stable_partition(order, end, enabled);

  using P = BarPosition;
  int* top = order;
  int* bottom = Gather(top, enabledEnd, positions, BAR_TOP,
                       [](const P& a, const P& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  Pack(top, bottom, positions, gap, true, &P::x, &P::y, &P::width);
  int* left = Gather(bottom, enabledEnd, positions, BAR_BOTTOM,
                     [](const P& a, const P& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
  Pack(bottom, left, positions, gap, true, &P::x, &P::y, &P::width);
  int* right = Gather(left, enabledEnd, positions, BAR_LEFT,
                      [](const P& a, const P& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  Pack(left, right, positions, gap, false, &P::y, &P::x, &P::height);
  int* rest = Gather(right, enabledEnd, positions, BAR_RIGHT,
                     [](const P& a, const P& b) { return a.x != b.x ? a.x > b.x : a.y < b.y; });
  Pack(right, rest, positions, gap, false, &P::y, &P::x, &P::height);

  for (int bar = 0; bar < kControlBars; ++bar) (void)SaveBarPosition(bar, positions[bar]);
  return static_cast<int>(enabledEnd - order);
}

// The table of the main frame's tool bars: each bar's caption, default place and size,
// default button string, and the command ids of its buttons.
#pragma once

#include <cstdint>

/// The number of tool bars; bar 11 is the symbol bar.
inline constexpr int kControlBars = 12;
/// The symbol bar, built from the symbol set rather than from a button list.
inline constexpr int kSymbolBar = 11;
/// The longest button string of a bar.
inline constexpr int kBarButtonsMax = 40;

/// Where a bar sits, as the settings store it: the docking harbour's locations.
enum BarLocation : std::int32_t {
  BAR_FLOATING = 0,
  BAR_TOP = 1,
  BAR_BOTTOM = 2,
  BAR_LEFT = 3,
  BAR_RIGHT = 4,
};

/// A bar's location, its position (pixels within the dock edge, or screen pixels of a
/// floating frame) and its size.
struct BarPosition {
  std::int32_t location = BAR_FLOATING;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const BarPosition&) const = default;
};

/// The caption of a floating bar; "" outside 0..11.
const char* GetBarCaption(int bar);

/// The bar's default location, position and size; all zero outside 0..11.
void GetDefaultBarPosition(int bar, BarPosition& position);

/// The bar's default button string ("" for the symbol bar and outside 0..11).
const char* GetDefaultBarButtons(int bar);

/// The command id of button `index` of the bar; 0 past the bar's list or outside 0..11.
std::int32_t GetBarButtonCommand(int bar, int index);

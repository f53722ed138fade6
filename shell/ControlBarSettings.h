// The tool bars' settings in [ZVQEL]: which bars exist, which buttons each shows, and where
// each sits. An empty value counts as absent and gives the table's default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/ControlBarTable.h"

/// The screen the bars must stay on, in pixels.
struct BarScreen {
  int width = 0;
  int height = 0;
};

/// "IconBarEnable" ('1' for each bar that exists, by index) into a buffer of 13 bytes, cut
/// to twelve characters; the default "100011101101" when absent.
void LoadIconBarEnable(char* enable);
[[nodiscard]] bool SaveIconBarEnable(const char* enable);

/// "ControlBar<bar>" ('1' for each button shown) into a buffer of 41 bytes, cut to forty
/// characters; the bar's default button string when absent (all zero bytes for the symbol bar
/// and for a bar outside 0..11).
void LoadBarButtons(int bar, char* buttons);

/// The commands of the buttons the bar shows, in order: button i when character i of its
/// button string is '1', up to the end of the string or of the bar's list.
std::vector<std::int32_t> LoadShownBarCommands(int bar);

/// The bar's five position keys, all from the defaults when any one is absent, then forced
/// onto the screen: the size at least 32 x 32 and at most the screen less 24 pixels of
/// height; the position never negative and never beyond the right or bottom edge.
void LoadBarPosition(int bar, BarPosition& position, const BarScreen& screen);
/// Writes the five position keys of the bar.
[[nodiscard]] bool SaveBarPosition(int bar, const BarPosition& position);

/// Empties "IconBarEnable" and every bar's button string, so that the defaults apply, and
/// writes every bar's default position.
[[nodiscard]] bool ResetControlBarLayout();

/// Stores the bars and buttons chosen in the settings dialog: the enable string, the
/// button strings of bars 0 to 10 (`buttons[bar]`), and location 0 (floating) for each bar
/// enabled now that `enabledBefore` had not.
[[nodiscard]] bool SaveBarChoices(const char* enable, const char* enabledBefore,
                                  const char* const* buttons);

/// The settings key of a bar: "ControlBar<bar><suffix>".
std::string ControlBarKey(int bar, const char* suffix);

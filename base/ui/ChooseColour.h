// Choosing a colour with the desktop's colour chooser, with sixteen custom colours kept for
// the whole run of the program.
#pragma once

#include <cstdint>

namespace platform {
class TWindow;
}

/// Opens the chooser with `colour` (0x00BBGGRR) preselected; true with the chosen colour on
/// OK. A chooser that cannot open shows "記憶體不夠" and gives false.
[[nodiscard]] bool ChooseColour(platform::TWindow* parent, std::uint32_t& colour,
                                const char* caption = nullptr);
/// Puts the custom colours back as at start-up (RGB(1,1,1), then greys 0x101010 * i); tests.
void ResetCustomColours();

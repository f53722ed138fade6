// The station font list: station font code = position of a name fragment in the list; a
// document font whose name holds a fragment that the station carries prints in that
// station font.
#pragma once

#include <cstdint>
#include <vector>

/// The number of station font codes (127).
int StationFontCount();
/// The name fragment of a station font code; "" for the unused code and outside the list.
const char* StationFontFragment(int code);
/// The station font of a full-width font name: among `codes` (those the station carries),
/// the one whose fragment occurs in the name, the longest winning (the first of equal
/// length); -1 for none and for names of user-defined-character fonts ("外字").
int FindChineseStationFont(const char* fontName, const std::vector<std::int16_t>& codes);
/// Code 0 for the two half-width fonts that a station carries as its code 0, when `codes`
/// holds it; -1 otherwise.
int FindEnglishStationFont(const char* fontName, const std::vector<std::int16_t>& codes);

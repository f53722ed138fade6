// The option word of searches (the find and replace dialogs, the text streams); bits not
// named here pass through them.
#pragma once

#include <cstdint>

using SearchFlags = std::uint32_t;

enum SearchFlag : SearchFlags {
  SEARCH_FROM_START = 0x01,   ///< from the start of the text, else from the cursor
  SEARCH_BACKWARD = 0x02,     ///< backwards, else forwards
  SEARCH_IN_BLOCK = 0x04,     ///< only inside the marked block
  SEARCH_IGNORE_CASE = 0x08,  ///< English letters in either case
  SEARCH_NO_ASK = 0x10,       ///< replace without asking
  SEARCH_REPLACE_ALL = 0x20,  ///< replace every occurrence
};

/// The size of the find and replacement buffers the dialogs take, their zero included.
constexpr int kSearchTextSize = 80;

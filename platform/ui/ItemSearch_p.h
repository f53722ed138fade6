// Internal to platform/ui: the item search of list and combo boxes on Big5 texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The first item after `startIndex` (-1: from the first), going round to the start, that
/// begins with `text` (`exact`: equals it); ASCII letters compare in either case, other bytes
/// exactly, as Windows' LB_FINDSTRING and LB_FINDSTRINGEXACT. -1 when none does.
int FindListItem(const std::vector<std::string>& items, std::string_view text, int startIndex,
                 bool exact);

}  // namespace platform

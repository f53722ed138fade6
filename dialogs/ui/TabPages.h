// The pages of a tabbed dialog: each tab's controls as ranges of ids. The selected tab's
// controls are shown and enabled, all others hidden and disabled; a control of several tabs
// stays shown when one of them is selected.
#pragma once

#include <utility>
#include <vector>

namespace platform {
class TWindow;
}

/// Each page: ranges of ids, first and last included.
using TabPage = std::vector<std::pair<int, int>>;

void ShowTabPage(platform::TWindow& dialog, const std::vector<TabPage>& pages, int tab);

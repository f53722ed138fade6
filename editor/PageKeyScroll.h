// What PgUp and PgDn do to the page on screen: scroll by 7/8 of the visible height while the
// page goes on beyond the visible part by more than a small margin, else turn the page; after
// a turn, show the end of the new page the reader comes in at. Page units throughout.
#pragma once

#include <optional>

#include "editor/PageViewport.h"

/// Up to this many page units of the page may stay hidden above or below without a scroll.
inline constexpr int kPageEdgeSlack = 20;

/// PgUp: the visible top to scroll to, or nothing when the page should turn back.
std::optional<int> PageUpScrollTop(const ViewRect& visible);

/// PgDn: the visible top to scroll to, or nothing when the page should turn forward.
std::optional<int> PageDownScrollTop(const ViewRect& visible, int pageHeight);

/// After turning back: the top that shows the new page's bottom, or nothing when it shows.
std::optional<int> BottomShownTop(const ViewRect& visible, int pageHeight);

/// After turning forward: 0 when the new page's top is hidden, else nothing.
std::optional<int> TopShownTop(const ViewRect& visible);

// What a request's view mode asks of a window once its file has loaded, alike for documents
// and forms.
#pragma once

#include <functional>

namespace platform {
class TWindow;
}

namespace qelview {

/// Modes 4 and 5 print through `print` and close the window; mode 6 draws the window once
/// (its close is posted before the screen's first repaint, so a load-and-close request still
/// shows that the page draws) and closes it; other modes leave it shown. False when the
/// print did not go out.
bool ActOnViewMode(platform::TWindow& view, int viewMode, const std::function<bool()>& print);

}  // namespace qelview

// What a request's view mode asks of a window once its file has loaded, and the status text
// of a shown preview, alike for documents and forms.
#pragma once

#include <functional>
#include <string>

namespace platform {
class TWindow;
}

namespace qelview {

/// Modes 4 and 5 print through `print` and close the window; mode 6 draws the window once
/// (its close is posted before the screen's first repaint, so a load-and-close request still
/// shows that the page draws) and closes it; other modes leave it shown. False when the
/// print did not go out.
bool ActOnViewMode(platform::TWindow& view, int viewMode, const std::function<bool()>& print);

/// A tool's status text while a preview is shown: how to leave the preview follows it.
std::string PreviewStatusText(const std::string& toolText);

}  // namespace qelview

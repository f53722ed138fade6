/*
 * Carries out a request's view mode on a loaded window, printing, closing or leaving it, and words
 * a shown preview's status text.
 */
#include "preview/ViewModeEnding.h"

#include "editor/ui/ContentEditView.h"
#include "editor/ui/EditorHost.h"
#include "platform/ui/TWindow.h"

namespace qelview {

bool ActOnViewMode(platform::TWindow& view, int viewMode, const std::function<bool()>& print) {
  if (viewMode == ContentEditView::kModePrintClose ||
      viewMode == ContentEditView::kModePrintClose2) {
    // The result is kept first because the window closes even when the print did not go out.
    const bool printed = print();
    EditorHost::Current().CloseView(view);
    return printed;
  }
  if (viewMode == ContentEditView::kModeClose) {
    view.UpdateWindow();
    EditorHost::Current().CloseView(view);
  }
  return true;
}

std::string PreviewStatusText(const std::string& toolText) {
  return toolText + " (請按Esc鍵取消列印預視)";
}

}  // namespace qelview

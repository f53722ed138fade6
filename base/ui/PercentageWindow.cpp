// The progress window of long operations.
#include "base/ui/PercentageWindow.h"

#include <new>

#include "base/ui/PercentageBox.h"

PercentageWindow::PercentageWindow(platform::TWindow* parent, const char* text, bool* cancel)
    : MessageWindow(parent, IDD_PERCENTAGE_WINDOW, IDC_PERCENTAGE_TEXT, text, cancel),
      bar(new PercentageBox(this, IDC_PERCENTAGE_BAR)) {}

void PercentageWindow::SetPercent(int percent) { bar->SetPercent(percent); }

PercentageWindow* OpenPercentageWindow(const char* caption, platform::TWindow* owner,
                                       const char* text, bool* cancel) {
  if (cancel != nullptr) *cancel = false;
  auto* window = new (std::nothrow) PercentageWindow(owner, text, cancel);
  if (window == nullptr) return nullptr;
  if (caption != nullptr) window->SetCaption(caption);
  if (!window->Create()) {
    delete window;
    return nullptr;
  }
  return window;
}

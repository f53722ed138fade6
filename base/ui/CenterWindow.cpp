// Centring of windows on the screen, less the 24 pixels that a task bar may take.
#include "base/ui/CenterWindow.h"

#include "platform/ui/TWindow.h"
#include "platform/ui/WindowApplication.h"

void CenterWindow(platform::TWindow* window) {
  if (window == nullptr || !window->IsWindow()) return;
  const platform::Rect rect = window->GetWindowRect();
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const platform::Size screen = platform::ScreenSize();
  window->MoveWindow((screen.width - width) / 2, (screen.height - 24 - height) / 2, width, height);
}

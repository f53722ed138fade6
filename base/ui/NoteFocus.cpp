// Focus notes on a control's message table.
#include "base/ui/NoteFocus.h"

#include <utility>

#include "platform/ui/TWindow.h"
#include "platform/ui/WindowMessages.h"

void NoteFocus(platform::TWindow* control, std::function<void()> noted) {
  if (control == nullptr) return;
  auto previous = control->Responses.FindMessage(platform::WM_SETFOCUS);
  control->Responses.AddMessage(platform::WM_SETFOCUS, [noted = std::move(noted), previous](
                                                           const platform::TMessage& message) {
    noted();
    return previous ? previous(message) : platform::TResult{0};
  });
}

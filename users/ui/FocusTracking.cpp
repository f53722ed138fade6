// The control's own focus handler keeps running after ours.
#include "users/ui/FocusTracking.h"

#include <utility>

#include "platform/ui/TWindow.h"
#include "platform/ui/WindowMessages.h"

// Puts a new WM_SETFOCUS handler in place of the control's own, calls gained, then passes the
// message to the earlier handler or, without one, to DefaultProcessing. Tracking a control twice
// chains the callbacks, the later one first.
void TrackFocus(platform::TWindow& control, std::function<void()> gained) {
  auto own = control.Responses.FindMessage(platform::WM_SETFOCUS);
  control.Responses.AddMessage(platform::WM_SETFOCUS,
                               [&control, own = std::move(own), gained = std::move(gained)](
                                   const platform::TMessage& message) -> platform::TResult {
                                 gained();
                                 if (own) return own(message);
                                 control.DefaultProcessing();
                                 return 0;
                               });
}

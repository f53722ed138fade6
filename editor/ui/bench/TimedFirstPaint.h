// A view built in a frame of its own up to its first paint, timed as a user waits for it: from
// the frame's making to the paint. The frame and its view are removed after the time is taken.
#pragma once

#include <memory>

#include "platform/Clock.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TWindow.h"
#include "platform/ui/WindowMessages.h"

namespace bench {

/// Makes a visible frame of width x height, in which `open(frame)` builds, starts and paints
/// the view and says whether it was shown; the seconds it took, negative when the frame could
/// not be made or the view was not shown.
template <typename Open>
double TimedFirstPaint(int width, int height, Open open) {
  const double start = platform::SteadySeconds();
  auto frame = std::make_unique<platform::TWindow>(nullptr, "frame");
  frame->Attr.Style = platform::WS_POPUP | platform::WS_CAPTION | platform::WS_VISIBLE;
  frame->Attr.W = width;
  frame->Attr.H = height;
  const bool shown = frame->Create() && open(*frame);
  const double seconds = platform::SteadySeconds() - start;
  frame.reset();
  platform::PumpMessages();
  return shown ? seconds : -1.0;
}

}  // namespace bench

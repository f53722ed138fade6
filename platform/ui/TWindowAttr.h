// The creation attributes of a window: style, place and control id.
#pragma once

#include "platform/ui/WindowMessages.h"

namespace platform {

/// How a window is made; changes take effect at Create. In pixels: a child's place in its
/// parent's client coordinates; a top-level window's position on the screen and the size of
/// its inside (the desktop adds its frame, which MoveWindow and GetWindowRect include).
struct TWindowAttr {
  unsigned Style = WS_CHILD | WS_VISIBLE;
  int X = CW_USEDEFAULT;
  int Y = CW_USEDEFAULT;
  int W = CW_USEDEFAULT;
  int H = CW_USEDEFAULT;
  int Id = 0;  ///< the control id of a child
};

}  // namespace platform

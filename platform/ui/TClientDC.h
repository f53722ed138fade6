// Drawing on a window at once, outside painting (cursor boxes, drag trackers): the drawing
// goes into the backing store, and the screen shows the area drawn with the window's next
// paint, which shows all that changed in one event at once.
#pragma once

#include "platform/draw/DrawDevice.h"

namespace platform {

class TWindow;

class TClientDC {
 public:
  /// Drawing on `window`'s client area, with a fresh drawing state. A window without a
  /// backing store (a platform control, or not created) gives a device that draws nothing.
  explicit TClientDC(TWindow& window);
  /// Has the area drawn shown on the screen.
  ~TClientDC();
  TClientDC(const TClientDC&) = delete;
  TClientDC& operator=(const TClientDC&) = delete;

  DrawDevice& Device() { return *device_; }

 private:
  TWindow& window_;
  DrawDevice* device_;
};

}  // namespace platform

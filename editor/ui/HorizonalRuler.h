// The ruler above the page area of a page view.
#pragma once

#include "editor/ui/RulerWindow.h"

class HorizonalRuler : public RulerWindow {
 public:
  explicit HorizonalRuler(platform::TWindow* parent) : RulerWindow(parent, true) {}
};

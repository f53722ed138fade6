// The ruler left of the page area of a page view.
#pragma once

#include "editor/ui/RulerWindow.h"

class VerticalRuler : public RulerWindow {
 public:
  explicit VerticalRuler(platform::TWindow* parent) : RulerWindow(parent, false) {}
};

// A static text control; bound to a "drawn" resource control, a text the system paints.
#pragma once

#include <string>

#include "platform/ui/TControl.h"

namespace platform {

class TStatic : public TControl {
 public:
  TStatic(TWindow* parent, int resourceId);
  TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h);

  void SetText(const char* big5Text) { SetWindowText(big5Text); }
  std::string GetText() const { return GetWindowText(); }

 protected:
  bool CanBind(ControlKind kind) const override;
  ControlKind KindMade() const override;
};

}  // namespace platform

// A group box: the frame around radio buttons, told which of them the user checks.
#pragma once

#include "platform/ui/TControl.h"

namespace platform {

class TGroupBox : public TControl {
 public:
  TGroupBox(TWindow* parent, int resourceId);
  TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h);

  /// The user checked the radio button `controlId` of the group (not when the program
  /// checks one).
  virtual void SelectionChanged(int controlId);

 protected:
  bool CanBind(ControlKind kind) const override;
  ControlKind KindMade() const override;
};

}  // namespace platform

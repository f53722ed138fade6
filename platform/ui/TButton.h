// A push button: a click sends its id to the parent as a command (BN_CLICKED).
#pragma once

#include "platform/ui/TControl.h"

namespace platform {

class TButton : public TControl {
 public:
  TButton(TWindow* parent, int resourceId);
  TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
          bool isDefault = false);

  /// Clicks the button as the user would (BM_CLICK): the parent hears of it.
  void Click();

 protected:
  bool CanBind(ControlKind kind) const override;
  ControlKind KindMade() const override;
  unsigned OptionsMade() const override;
  void ConnectWidget() override;
  /// After a click, before the parent hears of it.
  virtual void Clicked();
};

}  // namespace platform

// A radio button: checked by the user, it tells its group box its id, then the parent.
#pragma once

#include "platform/ui/TCheckBox.h"

namespace platform {

class TRadioButton : public TCheckBox {
 public:
  /// Without a group, the group box around it in the resource, if it has a window object.
  TRadioButton(TWindow* parent, int resourceId, TGroupBox* group = nullptr);
  TRadioButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
               TGroupBox* group = nullptr);

 protected:
  [[nodiscard]] bool PerformCreate() override;
  bool CanBind(ControlKind kind) const override;
  ControlKind KindMade() const override;
  void Clicked() override;
};

}  // namespace platform

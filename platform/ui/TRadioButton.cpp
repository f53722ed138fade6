// The radio button and its report to the group box.
#include "platform/ui/TRadioButton.h"

#include "platform/ui/TGroupBox.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {

TRadioButton::TRadioButton(TWindow* parent, int resourceId, TGroupBox* group)
    : TCheckBox(parent, resourceId, group) {}

TRadioButton::TRadioButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                           TGroupBox* group)
    : TCheckBox(parent, id, text, x, y, w, h, group) {}

bool TRadioButton::PerformCreate() {
  if (!TCheckBox::PerformCreate()) return false;
  if (GetGroup() == nullptr && IsFromResource()) {
    const auto& controls = ImplOf(*GetParent()).resourceControls;
    const auto found = controls.find(GetId());
    if (found != controls.end() && found->second.groupId != -1) {
      SetGroup(dynamic_cast<TGroupBox*>(GetParent()->ChildWithId(found->second.groupId)));
    }
  }
  return true;
}

bool TRadioButton::CanBind(ControlKind kind) const { return kind == ControlKind::RadioButton; }

ControlKind TRadioButton::KindMade() const { return ControlKind::RadioButton; }

void TRadioButton::Clicked() {
  if (GetGroup() != nullptr && GetCheck() == BF_CHECKED) GetGroup()->SelectionChanged(GetId());
}

}  // namespace platform

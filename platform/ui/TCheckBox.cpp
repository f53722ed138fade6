// The check box.
#include "platform/ui/TCheckBox.h"

#include "platform/ui/ProgrammaticChange_p.h"
#include "platform/ui/WidgetAccess_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {

TCheckBox::TCheckBox(TWindow* parent, int resourceId, TGroupBox* group)
    : TButton(parent, resourceId), group_(group) {}

TCheckBox::TCheckBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                     TGroupBox* group)
    : TButton(parent, id, text, x, y, w, h), group_(group) {}

int TCheckBox::GetCheck() const {
  return IsWindow() ? WidgetCheck(ImplOf(*this).client) : BF_UNCHECKED;
}

void TCheckBox::SetCheck(int state) {
  if (!IsWindow()) return;
  const ProgrammaticChange change(ImplOf(*this));
  SetWidgetCheck(ImplOf(*this).client, state);
}

bool TCheckBox::CanBind(ControlKind kind) const { return kind == ControlKind::CheckBox; }

ControlKind TCheckBox::KindMade() const { return ControlKind::CheckBox; }

}  // namespace platform

// The group box.
#include "platform/ui/TGroupBox.h"

namespace platform {

TGroupBox::TGroupBox(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

TGroupBox::TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h)
    : TControl(parent, id, text, x, y, w, h) {}

void TGroupBox::SelectionChanged(int) {}

bool TGroupBox::CanBind(ControlKind kind) const { return kind == ControlKind::GroupBox; }

ControlKind TGroupBox::KindMade() const { return ControlKind::GroupBox; }

}  // namespace platform

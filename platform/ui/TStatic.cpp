// The static text control.
#include "platform/ui/TStatic.h"

namespace platform {

TStatic::TStatic(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

TStatic::TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h)
    : TControl(parent, id, title, x, y, w, h) {}

bool TStatic::CanBind(ControlKind kind) const {
  return kind == ControlKind::Static || kind == ControlKind::Drawn;
}

ControlKind TStatic::KindMade() const { return ControlKind::Static; }

}  // namespace platform

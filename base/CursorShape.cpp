// The mouse cursor shape: a settable routine, empty until the window toolkit installs one.
#include "base/CursorShape.h"

#include "platform/StateReset.h"

namespace {

CursorShapeHook gCursorShapeHook = nullptr;

[[maybe_unused]] const bool kCursorShapeResetRegistered =
    platform::RegisterStateReset("cursor shape hook", [] { gCursorShapeHook = nullptr; });

}  // namespace

CursorShapeHook SetCursorShapeHook(CursorShapeHook hook) {
  const CursorShapeHook previous = gCursorShapeHook;
  gCursorShapeHook = hook;
  return previous;
}

void SetCursorShape(int kind) {
  if (gCursorShapeHook == nullptr) return;
  const int shape = kind == CURSOR_WAIT || kind == CURSOR_UP_ARROW ? kind : CURSOR_ARROW;
  gCursorShapeHook(shape);
}

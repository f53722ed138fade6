// The desktop's beep through Qt, or a hook that stands in for it.
#include "platform/ui/DesktopBeep.h"

#include <QApplication>
#include <utility>

#include "platform/StateReset.h"

namespace platform {
namespace {

std::function<void()>& BeepHook() {
  static std::function<void()> hook;
  return hook;
}

[[maybe_unused]] const bool kDesktopBeepResetRegistered =
    RegisterStateReset("beep hook", [] { BeepHook() = nullptr; });

}  // namespace

void MessageBeep() {
  if (BeepHook()) {
    BeepHook()();
    return;
  }
  QApplication::beep();
}

void SetBeepHook(std::function<void()> hook) { BeepHook() = std::move(hook); }

}  // namespace platform

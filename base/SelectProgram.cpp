// The program pick and its hook.
#include "base/SelectProgram.h"

#include "platform/StateReset.h"

namespace {

SelectProgramHook g_hook = nullptr;

[[maybe_unused]] const bool kSelectProgramResetRegistered =
    platform::RegisterStateReset("program pick hook", [] { g_hook = nullptr; });

}  // namespace

SelectProgramHook SetSelectProgramHook(SelectProgramHook hook) {
  const SelectProgramHook previous = g_hook;
  g_hook = hook;
  return previous;
}

bool SelectProgram(platform::TWindow* parent, char* name, char* directory, const char* type) {
  if (g_hook == nullptr) return false;
  return g_hook(parent, name, directory, type);
}

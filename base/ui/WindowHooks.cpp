// The hooks that programs with windows install at their start.
#include "base/ui/WindowHooks.h"

#include "base/CursorShape.h"
#include "base/PasswordPrompt.h"
#include "base/SelectProgram.h"
#include "base/StringList.h"
#include "base/ui/FileSelector.h"
#include "base/ui/StringInput.h"
#include "base/ui/UnconvertibleEntry.h"
#include "platform/draw/DesktopClipboard.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowCursor.h"
#include "render/GDI.h"

namespace {

void ShowCursorShape(int shape) {
  switch (shape) {
    case CURSOR_WAIT:
      platform::SetApplicationCursor(platform::WindowCursor::Wait);
      break;
    case CURSOR_UP_ARROW:
      platform::SetApplicationCursor(platform::WindowCursor::UpArrow);
      break;
    default:
      platform::SetApplicationCursor(platform::WindowCursor::Arrow);
      break;
  }
}

void PumpWhileDrawing() { platform::PumpMessages(); }

bool PickProgramFile(platform::TWindow* parent, char* name, char* directory, const char* type) {
  StringList types;
  if (!types.Add(type)) return false;
  return SelectFile(parent, name, directory, types, 0, nullptr);
}

}  // namespace

bool InstallWindowHooks() {
  if (!platform::StartWindowApplication()) return false;
  SetCursorShapeHook(&ShowCursorShape);
  SetPasswordPromptHook(&InputPassword);
  GDI::SetPumpHook(&PumpWhileDrawing);
  SetSelectProgramHook(&PickProgramFile);
  InstallUnconvertibleEntryRefusal();
  platform::DesktopClipboard::InstallStoreBridge();
  return true;
}

// Key codes of the window layer's key-down and character messages, and whether one waits.
#include "base/KeyCode.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowMessages.h"

namespace {

constexpr unsigned kEnterScanCode = 28;
constexpr unsigned kByteMask = 0xFF;

bool IsDown(int virtualKey) { return platform::GetKeyState(virtualKey) < 0; }

}  // namespace

KeyCode KeyCodeFromMessage(unsigned wParam, unsigned keyFlags, bool isKeyDown) {
  const unsigned scanCode = keyFlags & kByteMask;
  // Virtual keys and characters are bytes; anything above would reach the modifier bits.
  const unsigned value = wParam & kByteMask;
  const unsigned key = isKeyDown && scanCode != kEnterScanCode ? kVirtualKey + value : value;
  const bool alt = (keyFlags & platform::KF_ALTDOWN) != 0;
  return ComposeKeyCode(alt, IsDown(platform::VK_CONTROL), IsDown(platform::VK_SHIFT), key,
                        scanCode);
}

bool IsKeyPending() { return platform::KeyMessageWaiting(); }

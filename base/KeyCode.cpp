// Composition of key codes from keys, scan codes and modifiers, and their display names.
#include "base/KeyCode.h"

#include <cstdio>

namespace {

constexpr KeyCode kKeyPart = 0x0FFF;
constexpr KeyCode kModifiers = kShiftKey | kCtrlKey | kAltKey;
constexpr unsigned kAltScanCode = 56;
constexpr unsigned kEnterScanCode = 28;
constexpr unsigned kLastNavigationKey = kVirtualKey + 0x2E;  // Del

struct ScanCodeKey {
  unsigned scanCode;
  unsigned key;
};

// Keys whose character Ctrl suppresses, by scan code (the digit row 1-9 is computed).
constexpr ScanCodeKey kCtrlScanCodes[] = {
    {11, '0'},  {12, '-'}, {13, '='}, {15, '\t'}, {39, ';'},
    {40, '\''}, {41, '`'}, {51, ','}, {52, '.'},  {53, '/'},
};

// With Ctrl held the platform delivers control characters or nothing; recover the key printed
// on the keycap. 0 when the key cannot be told.
unsigned CtrlKey(unsigned key, unsigned scanCode) {
  if (key == 10 && scanCode == kEnterScanCode) return 13;
  if (key >= 1 && key <= 29) return key + 64;
  if (key == 127) return 8;
  if (scanCode >= 2 && scanCode <= 10) return scanCode + 47;
  for (const ScanCodeKey& entry : kCtrlScanCodes) {
    if (entry.scanCode == scanCode) return entry.key;
  }
  return (key & kVirtualKey) != 0 ? key : 0;
}

bool IsLowerLetter(unsigned key) { return key >= 'a' && key <= 'z'; }

const char* ModifierPrefix(KeyCode code) {
  switch (code & kModifiers) {
    case kShiftKey:
      return "Shift+";
    case kCtrlKey:
      return "Ctrl+";
    case kAltKey:
      return "Alt+";
    default:
      return "";
  }
}

struct KeyName {
  unsigned key;
  const char* name;
};

constexpr KeyName kKeyNames[] = {
    {8, "BkSp"},     {9, "Tab"},       {13, "Enter"},   {27, "Esc"},     {0x80C, "PAD5"},
    {0x821, "PgUp"}, {0x822, "PgDn"},  {0x823, "End"},  {0x824, "Home"}, {0x825, "Left"},
    {0x826, "Up"},   {0x827, "Right"}, {0x828, "Down"}, {0x82D, "Ins"},  {0x82E, "Del"},
};

constexpr unsigned kF1 = 0x870;
constexpr unsigned kF12 = 0x87B;

}  // namespace

KeyCode ComposeKeyCode(bool alt, bool ctrl, bool shift, unsigned key, unsigned scanCode) {
  if (scanCode == kAltScanCode) return 0;
  if (alt + ctrl + shift > 1) return 0;
  if (ctrl) key = CtrlKey(key, scanCode);
  if (key == 0) return 0;  // a modifier without a key is no key
  if (IsLowerLetter(key)) key -= 'a' - 'A';
  if (alt && (key & kVirtualKey) != 0 && key <= kLastNavigationKey) return 0;
  unsigned modifier = alt ? kAltKey : ctrl ? kCtrlKey : shift ? kShiftKey : 0;
  return static_cast<KeyCode>(modifier + key);
}

const char* KeyCodeName(KeyCode code) {
  static char text[16];
  unsigned key = code & kKeyPart;
  const char* prefix = ModifierPrefix(code);
  for (const KeyName& entry : kKeyNames) {
    if (entry.key == key) {
      std::snprintf(text, sizeof text, "%s%s", prefix, entry.name);
      return text;
    }
  }
  if (key >= kF1 && key <= kF12) {
    std::snprintf(text, sizeof text, "%sF%u", prefix, key - kF1 + 1);
  } else {
    std::snprintf(text, sizeof text, "%s%c", prefix, static_cast<char>(key & 0xFF));
  }
  return text;
}

KeyCode NormalizeKeyCode(KeyCode code) {
  if (IsLowerLetter(code & kKeyPart)) return static_cast<KeyCode>(code - ('a' - 'A'));
  return code;
}

bool IsUnsupportedCharacter(unsigned /*character*/) { return false; }

// Accelerators: key names both ways, and key-down messages to commands.
#include "platform/ui/AcceleratorTable.h"

#include <array>

#include "platform/ui/KeyState.h"
#include "platform/ui/WindowMessages.h"

namespace platform {
namespace {

// Turns key text into accelerators and back, and matches key-down messages against the table.
// ParseKey strips modifiers and hands the rest to ParseKeyName; KeyText reverses this from the
// same two name tables, so a name added there works both ways. Translate compares a message's key
// and the modifiers held with each entry.
struct KeyName {
  std::string_view name;
  unsigned virtualKey;
};

// The keys named by a word; the punctuation keys by the character of the key unshifted on a
// US keyboard.
constexpr std::array<KeyName, 20> kNamedKeys{{
    {"Tab", VK_TAB},        {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Space", VK_SPACE},
    {"Backspace", VK_BACK}, {"Ins", VK_INSERT},   {"Del", VK_DELETE}, {"Home", VK_HOME},
    {"End", VK_END},        {"PgUp", VK_PRIOR},   {"PgDn", VK_NEXT},  {"Left", VK_LEFT},
    {"Up", VK_UP},          {"Right", VK_RIGHT},  {"Down", VK_DOWN},  {"Pause", VK_PAUSE},
    {"=", VK_OEM_PLUS},     {"-", VK_OEM_MINUS},  {"/", VK_OEM_2},    {"\\", VK_OEM_5},
}};

struct ModifierName {
  std::string_view name;
  unsigned flag;
};

// In the order the key text shows them.
constexpr std::array<ModifierName, 3> kModifiers{{
    {"Ctrl", kAccelControl},
    {"Shift", kAccelShift},
    {"Alt", kAccelAlt},
}};

// Matching is case-sensitive, and virtualKey is written only on success.
bool ParseKeyName(std::string_view name, unsigned& virtualKey) {
  if (name.size() == 1 &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
    virtualKey = static_cast<unsigned char>(name[0]);
    return true;
  }
  // A lone "F" has already been taken as the letter. "F12" gives number 12 and so VK_F1 + 11;
  // "F0", "F05" and "F25" are refused.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    unsigned number = 0;
    for (const char c : name.substr(1)) {
      if (c < '0' || c > '9') return false;
      number = number * 10 + static_cast<unsigned>(c - '0');
    }
    if (number < 1 || number > 24 || name[1] == '0') return false;
    virtualKey = VK_F1 + number - 1;
    return true;
  }
  for (const KeyName& key : kNamedKeys) {
    if (key.name == name) {
      virtualKey = key.virtualKey;
      return true;
    }
  }
  return false;
}

// GetKeyState sets the high bit of its short result while the key is down, which makes it
// negative.
bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace

unsigned AcceleratorTable::Translate(const TMessage& msg) const {
  if (msg.Message != WM_KEYDOWN && msg.Message != WM_SYSKEYDOWN) return 0;
  const unsigned held = (Held(VK_SHIFT) ? unsigned{kAccelShift} : 0u) |
                        (Held(VK_CONTROL) ? unsigned{kAccelControl} : 0u) |
                        (Held(VK_MENU) || (msg.KeyFlags() & KF_ALTDOWN) ? unsigned{kAccelAlt} : 0u);
  // The modifiers must match exactly: with Ctrl and Shift held, an entry for Ctrl alone is passed
  // over. Of duplicate entries the first wins.
  for (const Accelerator& key : keys_) {
    if (key.virtualKey == msg.WParam && key.modifiers == held) return key.command;
  }
  return 0;
}

bool AcceleratorTable::ParseKey(std::string_view text, Accelerator& out) {
  unsigned modifiers = 0;
  for (;;) {
    const std::size_t plus = text.find('+');
    // A plus at the very end is left in the key name, so "Ctrl+" fails in ParseKeyName.
    if (plus == std::string_view::npos || plus + 1 == text.size()) break;
    const std::string_view word = text.substr(0, plus);
    bool known = false;
    for (const ModifierName& modifier : kModifiers) {
      // A repeated modifier counts as unknown, so "Ctrl+Ctrl+A" is refused.
      if (modifier.name == word && (modifiers & modifier.flag) == 0) {
        modifiers |= modifier.flag;
        known = true;
      }
    }
    if (!known) return false;
    text.remove_prefix(plus + 1);
  }
  unsigned virtualKey = 0;
  if (!ParseKeyName(text, virtualKey)) return false;
  // Written only once the whole text has parsed; out.command is left as it was.
  out.virtualKey = virtualKey;
  out.modifiers = modifiers;
  return true;
}

// Modifiers come out in table order, so "Alt+Ctrl+F5" once parsed is shown as "Ctrl+Alt+F5".
std::string AcceleratorTable::KeyText(const Accelerator& key) {
  std::string text;
  for (const ModifierName& modifier : kModifiers) {
    if (key.modifiers & modifier.flag) text.append(modifier.name).append("+");
  }
  if ((key.virtualKey >= 'A' && key.virtualKey <= 'Z') ||
      (key.virtualKey >= '0' && key.virtualKey <= '9')) {
    return text + static_cast<char>(key.virtualKey);
  }
  if (key.virtualKey >= VK_F1 && key.virtualKey <= VK_F24) {
    return text + "F" + std::to_string(key.virtualKey - VK_F1 + 1);
  }
  for (const KeyName& named : kNamedKeys) {
    if (named.virtualKey == key.virtualKey) return text.append(named.name);
  }
  // A key without a name still gives text, but ParseKey does not read "?" back.
  return text + "?";
}

}  // namespace platform

// The keys of a frame that stand for commands (Windows' accelerator table): a key-down with
// the modifier keys held becomes the command before any window sees the key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TMessage.h"

namespace platform {

/// Modifier keys of an accelerator.
enum AcceleratorModifier : unsigned {
  kAccelShift = 0x1,
  kAccelControl = 0x2,
  kAccelAlt = 0x4,
};

struct Accelerator {
  unsigned virtualKey = 0;  ///< VK_* (letters and digits: their upper-case ASCII codes)
  unsigned modifiers = 0;   ///< kAccel* flags, exactly these held
  unsigned command = 0;
};

class AcceleratorTable {
 public:
  AcceleratorTable() = default;
  explicit AcceleratorTable(std::vector<Accelerator> keys) : keys_(std::move(keys)) {}

  /// The command of a WM_KEYDOWN or WM_SYSKEYDOWN with the modifier keys as GetKeyState
  /// gives them for that key; 0 for any other message or key.
  unsigned Translate(const TMessage& msg) const;
  const std::vector<Accelerator>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }

  /// Reads a key as "Ctrl+Shift+F5", "Alt+V", "F1", "Del" (modifiers Ctrl, Shift, Alt in any
  /// order; keys: A-Z, 0-9, F1-F24, Tab, Enter, Esc, Space, Backspace, Ins, Del, Home, End,
  /// PgUp, PgDn, Left, Up, Right, Down). False when it names no key.
  [[nodiscard]] static bool ParseKey(std::string_view text, Accelerator& out);
  /// The key as a menu item shows it after a tab ("Ctrl+Shift+F5").
  static std::string KeyText(const Accelerator& key);

 private:
  std::vector<Accelerator> keys_;
};

}  // namespace platform

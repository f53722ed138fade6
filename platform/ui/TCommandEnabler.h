// What the enabler of one command decides about its menu item or tool button: enabled,
// check state and text. The item applies the decision after the enabler has run.
#pragma once

#include <optional>
#include <string>

namespace platform {

class TCommandEnabler {
 public:
  explicit TCommandEnabler(unsigned id) : id_(id) {}

  unsigned GetId() const { return id_; }

  void Enable(bool enable = true) {
    enabled_ = enable;
    handled_ = true;
  }
  /// BF_UNCHECKED, BF_CHECKED or BF_INDETERMINATE.
  void SetCheck(int state) {
    check_ = state;
    handled_ = true;
  }
  /// The item's new text (Big5).
  void SetText(const char* big5Text) {
    text_ = big5Text != nullptr ? big5Text : "";
    handled_ = true;
  }

  /// True once an enabler has decided something.
  bool WasHandled() const { return handled_; }
  bool GetEnabled() const { return enabled_; }
  /// Set by the command route when no enabler decided: whether a handler takes the command.
  void SetDefaultEnabled(bool enabled) { enabled_ = enabled; }
  const std::optional<int>& GetCheck() const { return check_; }
  const std::optional<std::string>& GetText() const { return text_; }

 private:
  unsigned id_;
  bool handled_ = false;
  bool enabled_ = true;
  std::optional<int> check_;
  std::optional<std::string> text_;
};

}  // namespace platform

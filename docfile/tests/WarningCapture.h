// Captures the warning boxes shown while it lives, answering each with OK.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/MessageBox.h"

// Swaps in a message box hook on construction and puts the previous one back on destruction. The
// hook holds this object's address, so the object must not be copied, and nested captures must end
// innermost first.
class WarningCapture {
 public:
  WarningCapture() {
    previous =
        platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
          texts.emplace_back(text);
          return static_cast<int>(platform::IDOK);
        });
  }
  WarningCapture(const WarningCapture&) = delete;
  WarningCapture& operator=(const WarningCapture&) = delete;
  ~WarningCapture() { platform::SetMessageBoxHook(previous); }
  std::vector<std::string> texts;

 private:
  platform::MessageBoxHook previous;
};

// Test helper: message boxes that answer OK and leave their texts for the test to read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/MessageBox.h"

/// From now on every message box answers OK at once and appends its text to `boxes`, which
/// must outlive the hook (the per-test state reset removes it).
inline void CaptureBoxes(std::vector<std::string>& boxes) {
  platform::SetMessageBoxHook([&boxes](std::string_view text, std::string_view, unsigned) {
    boxes.emplace_back(text);
    return platform::IDOK;
  });
}

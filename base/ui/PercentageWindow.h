// The modeless progress window of a long operation: a text, the percentage bar and a Cancel
// button that sets the operation's cancel flag, as the message window does.
#pragma once

#include "base/ui/MessageWindow.h"

class PercentageBox;

class PercentageWindow : public MessageWindow {
 public:
  enum : int { IDD_PERCENTAGE_WINDOW = 113, IDC_PERCENTAGE_TEXT = 504, IDC_PERCENTAGE_BAR = 505 };

  PercentageWindow(platform::TWindow* parent, const char* text, bool* cancel);

  /// Passes the value to the bar (limited to 0..100 there).
  void SetPercent(int percent);
  PercentageBox* GetBar() const { return bar; }

 private:
  PercentageBox* bar;
};

/// As OpenMessageWindow, with the progress window.
[[nodiscard]] PercentageWindow* OpenPercentageWindow(const char* caption, platform::TWindow* owner,
                                                     const char* text, bool* cancel);

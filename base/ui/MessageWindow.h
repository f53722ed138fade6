// The modeless message window of a long operation: a text and a Cancel button that sets the
// operation's cancel flag. The operation pumps messages between its steps and stops when
// the flag is set; the window is gone by then.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class MessageWindow : public platform::TDialog {
 public:
  enum : int { IDD_MESSAGE_WINDOW = 112, IDC_MESSAGE_TEXT = 503 };

  /// `cancel` (may be null) is the operation's flag, set by OK, Enter and Cancel.
  MessageWindow(platform::TWindow* parent, const char* text, bool* cancel);

  /// Keeps at most 255 bytes of the text (null: empty) and shows it when the window exists.
  void SetText(const char* text);
  const std::string& GetText() const { return text; }

  void SetupWindow() override;
  /// Closes without asking the controls.
  bool CanClose() override;
  void CmOk() override;
  void CmCancel() override;

 protected:
  /// A window of another resource whose text is the static `textId`.
  MessageWindow(platform::TWindow* parent, int resourceId, int textId, const char* text,
                bool* cancel);

 private:
  void Cancel();

  int textId;
  std::string text;
  bool* cancel;
};

/// Clears the flag, makes the window and shows it, with `caption` when one is given. The
/// caller closes and deletes it when done; null when it cannot be made (the operation then
/// works without a window and the flag stays clear).
[[nodiscard]] MessageWindow* OpenMessageWindow(const char* caption, platform::TWindow* owner,
                                               const char* text, bool* cancel);

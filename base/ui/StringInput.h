// The text dialog: a note above, a label and an edit; the password form masks the edit.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class StringInput : public platform::TDialog {
 public:
  enum {
    IDD_STRING_INPUT = 109,
    IDD_PASSWORD_INPUT = 114,
    IDC_LABEL = 500,
    IDC_NOTE = 501,
    IDC_TEXT = 502
  };

  /// `bufferSize`: the caller's buffer, its zero included; the edit takes one byte less.
  /// Texts are Big5; a null label keeps the resource's, a null caption likewise.
  StringInput(platform::TWindow* parent, int resourceId, const char* label, const char* text,
              int bufferSize, const char* note, const char* caption);
  /// Overwrites the copy of the text, which may be a password.
  ~StringInput() override;

  /// The text accepted by OK; the text given until then.
  const std::string& GetText() const { return text_; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  std::string label_;
  std::string note_;
  std::string text_;
};

/// Asks for a text of at most bufferSize - 1 bytes; true with the buffer written on OK.
[[nodiscard]] bool InputString(platform::TWindow* parent, const char* label, char* buffer,
                               int bufferSize, const char* note = nullptr,
                               const char* caption = nullptr);
/// Asks for a password in a masked edit; the buffer is emptied first.
[[nodiscard]] bool InputPassword(platform::TWindow* parent, char* buffer, int bufferSize,
                                 const char* note = nullptr);

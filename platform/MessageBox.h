// The one road by which the system shows a message box. A program without windows prints
// the text to standard error; the window toolkit installs a real box; tests capture it.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum MessageBoxStyle : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONHAND = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON2 = 0x100,
  MB_DEFBUTTON3 = 0x200,
  MB_TASKMODAL = 0x2000,
};

enum MessageBoxAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

/// Shows a box: Big5 text and caption, a style from the flags above; returns the answer.
using MessageBoxHook =
    std::function<int(std::string_view big5Text, std::string_view big5Caption, unsigned style)>;

/// Installs a hook (an empty one restores the default); returns the previous hook.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

/// Shows a message box through the installed hook. The default hook writes the caption and
/// text to standard error as UTF-8 and answers with the default button.
int ShowMessageBox(std::string_view big5Text, std::string_view big5Caption, unsigned style);

/// The hook of a run with nobody at the screen: writes the caption and text to standard
/// error as the default does, and answers at once with the refusing button (Cancel where the
/// box offers it, else No, else OK), so that a question ends and nothing is overwritten or
/// given up for want of an answer.
int AnswerUnattended(std::string_view big5Text, std::string_view big5Caption, unsigned style);

}  // namespace platform

// The message-box hook and its default, which writes to standard error.
#include "platform/MessageBox.h"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/Big5.h"
#include "platform/StateReset.h"

namespace platform {
namespace {

// The low four bits choose the buttons and bits 8 to 11 the default one: MB_YESNO with 0x100 gives
// 1 and so IDNO. A position that the box does not have falls back to the first button.
int DefaultAnswer(unsigned style) {
  const unsigned buttons = style & 0xF;
  const unsigned defButton = (style >> 8) & 0xF;  // 0 first, 1 second, 2 third
  switch (buttons) {
    case MB_OKCANCEL:
      return defButton == 1 ? IDCANCEL : IDOK;
    case MB_YESNO:
      return defButton == 1 ? IDNO : IDYES;
    case MB_YESNOCANCEL:
      return defButton == 1 ? IDNO : defButton == 2 ? IDCANCEL : IDYES;
    default:
      return IDOK;
  }
}

// The default button plays no part here: Cancel is preferred where the box has it, then No, and OK
// is left for the rest.
int RefusingAnswer(unsigned style) {
  switch (style & 0xF) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
      return IDCANCEL;
    case MB_YESNO:
      return IDNO;
    default:
      return IDOK;
  }
}

void PrintToStandardError(std::string_view text, std::string_view caption) {
  const std::string line = Big5ToUtf8(caption) + ": " + Big5ToUtf8(text) + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

// A static inside the function is made at first use, so the hook is ready even for calls during
// static initialization.
MessageBoxHook& CurrentHook() {
  static MessageBoxHook hook;
  return hook;
}

[[maybe_unused]] const bool kMessageBoxResetRegistered =
    RegisterStateReset("message box hook", [] { CurrentHook() = nullptr; });

}  // namespace

// The former hook is returned so that a caller can put it back afterwards.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  return std::exchange(CurrentHook(), std::move(hook));
}

int ShowMessageBox(std::string_view big5Text, std::string_view big5Caption, unsigned style) {
  const MessageBoxHook& hook = CurrentHook();
  // An installed hook replaces the printing as well as the answer.
  if (hook) return hook(big5Text, big5Caption, style);
  PrintToStandardError(big5Text, big5Caption);
  return DefaultAnswer(style);
}

// The hook is not asked here, even when one is set.
int AnswerUnattended(std::string_view big5Text, std::string_view big5Caption, unsigned style) {
  PrintToStandardError(big5Text, big5Caption);
  return RefusingAnswer(style);
}

}  // namespace platform

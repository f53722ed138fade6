// The hooks of a run with nobody at the screen.
#include "shell/UnattendedRun.h"

#include <string>
#include <utility>

#include "base/StringExtras.h"
#include "platform/Environment.h"
#include "shell/WordConversionWindow.h"

namespace {

// The prompt's note names the protected file ("文卷：..." or "表格：..."): the caller learns
// which one needed a password that nobody was there to type.
bool RefusePassword(platform::TWindow*, char*, int, const char* note) {
  platform::PrintError(std::string(OrEmpty(note)) + "：需要密碼，無人在場輸入\n");
  return false;
}

}  // namespace

UnattendedRun::UnattendedRun()
    : messageBox(platform::SetMessageBoxHook(&platform::AnswerUnattended)),
      passwordPrompt(SetPasswordPromptHook(&RefusePassword)),
      selectProgram(SetSelectProgramHook(nullptr)),
      wordWindow(SetWordConversionWindow(nullptr)) {}

UnattendedRun::~UnattendedRun() {
  static_cast<void>(SetWordConversionWindow(wordWindow));
  static_cast<void>(SetSelectProgramHook(selectProgram));
  static_cast<void>(SetPasswordPromptHook(passwordPrompt));
  platform::SetMessageBoxHook(std::move(messageBox));
}

// A run with nobody at the screen: an outside caller's request that opens no window for a
// person (the document program's conversion, the preview's print-and-close and
// load-and-close). Whatever it has to say goes to standard error, where its caller reads it,
// and nothing waits for an answer.
#pragma once

#include "base/PasswordPrompt.h"
#include "base/SelectProgram.h"
#include "platform/MessageBox.h"

class WordConversionWindow;

class UnattendedRun {
 public:
  /// From now on every message box is a line on standard error answered at once with its
  /// refusing button; a password is never asked for (the protected file is named on standard
  /// error and refused); no program file is picked; a Word document is converted without
  /// its window. A notice lets the run go on; a failure ends it as its caller sees it fail.
  UnattendedRun();
  /// Puts back what it replaced.
  ~UnattendedRun();
  UnattendedRun(const UnattendedRun&) = delete;
  UnattendedRun& operator=(const UnattendedRun&) = delete;

 private:
  platform::MessageBoxHook messageBox;
  PasswordPromptHook passwordPrompt;
  SelectProgramHook selectProgram;
  WordConversionWindow* wordWindow;
};

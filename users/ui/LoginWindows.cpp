// The sign-in's prompts on the shared dialogs.
#include "users/ui/LoginWindows.h"

#include "base/ui/DirectoryInputEditor.h"
#include "base/ui/StringInput.h"
#include "users/ui/QELUserSelector.h"

// Builds the callbacks that open the sign-in's dialogs over one parent. They keep only the
// parent's pointer, so that window must outlive them. The picker's own prompts are made when it is
// run; making them here would recurse without end.
LoginPrompts MakeLoginPrompts(platform::TWindow* parent) {
  LoginPrompts prompts;
  prompts.inputDirectory = [parent](char* directory, int) {
    return InputDirectory(parent, directory, "請輸入系統目錄：");
  };
  prompts.inputPassword = [parent](const char* note, char* buffer, int size) {
    return InputPassword(parent, buffer, size, note);
  };
  prompts.selectUser = [parent](const char* systemPath, std::int32_t& index) {
    return RunQELUserSelector(parent, systemPath, index, MakeLoginPrompts(parent));
  };
  return prompts;
}

// The question boxes and dialogs, and the offer to create a missing directory.
#include "base/ui/Prompts.h"

#include <cstdint>
#include <string>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "base/ui/PromptYesNoDialog.h"
#include "platform/MessageBox.h"

namespace {

constexpr unsigned kQuestion = platform::MB_ICONQUESTION | platform::MB_TASKMODAL;

const char* Caption() { return ErrorMessage(ERR_ATTENTION); }

// Whether the text holds '@' as a character of its own (not as the second byte of a Big5
// character).
bool HasAtSign(const char* text) { return Big5View(text).FindFirstOf("@") != Big5View::npos; }

// Creates every directory of the list that is missing; shows the first that cannot be made.
bool MakeDirectories(const char* list) {
  StringList directories;
  if (!SplitDirectoryList(list, directories)) return false;
  for (std::int32_t i = 0; i < directories.GetCount(); ++i) {
    const char* directory = directories.GetAt(i);
    if (IsDirectory(directory)) continue;
    const bool earlierError = HasError();
    if (MakeDirectory(directory)) continue;
    // MakeDirectory has posted this failure unless an earlier error holds the slot.
    if (earlierError) {
      WarningBox(ErrorMessage(ERR_MAKE_DIR, directory));
    } else {
      ShowError();
    }
    return false;
  }
  return true;
}

}  // namespace

bool AskOkCancel(platform::TWindow*, const char* text, bool okIsDefault) {
  const unsigned style =
      platform::MB_OKCANCEL | kQuestion | (okIsDefault ? 0u : unsigned{platform::MB_DEFBUTTON2});
  return platform::ShowMessageBox(OrEmpty(text), Caption(), style) == platform::IDOK;
}

bool AskYesNoCancel(platform::TWindow* owner, const char* text, bool yesIsDefault, bool* answer,
                    int left, int top, int right, int bottom) {
  if (right < left || bottom < top) {
    const unsigned style = platform::MB_YESNOCANCEL | kQuestion |
                           (yesIsDefault ? 0u : unsigned{platform::MB_DEFBUTTON2});
    const int chosen = platform::ShowMessageBox(OrEmpty(text), Caption(), style);
    if (chosen == platform::IDCANCEL) return false;
    if (answer != nullptr) *answer = chosen == platform::IDYES || chosen == platform::IDOK;
    return true;
  }
  bool answered = false;
  PromptYesNoDialog dialog(owner, text, left, top, right, bottom, yesIsDefault, answer, &answered);
  dialog.Execute();
  return answered;
}

bool ConfirmCreateDirectory(platform::TWindow* owner, const char* path) {
  const char* text = OrEmpty(path);
  if (HasAtSign(text) || DirectoriesExist(text)) return true;
  const std::string question = std::string("目錄：") + text + "不存在\n是否建立該目錄？";
  if (!AskOkCancel(owner, question.c_str(), true)) return false;
  return MakeDirectories(text);
}

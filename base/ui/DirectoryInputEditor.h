// A directory typed in an edit, with a button that browses for it in the directory selector.
#pragma once

#include <string>

#include "base/PathName.h"
#include "platform/ui/TDialog.h"

class EditBox;

class DirectoryInputEditor : public platform::TDialog {
 public:
  enum : int {
    IDD_DIRECTORY_INPUT = 107,
    IDC_BROWSE = 507,
    IDC_PROMPT = 508,
    IDC_DIRECTORY = 509,
  };

  /// `prompt` null: the prompt line stays empty.
  DirectoryInputEditor(platform::TWindow* parent, const char* directory, const char* prompt);

  void SetupWindow() override;
  void CmOk() override;

  /// The text of the edit once the dialog ended with OK (PathSize).
  const char* GetDirectory() const { return directory_; }

 private:
  void Browse();

  char directory_[PathSize] = "";
  std::string prompt_;
  EditBox* edit_;
};

/// Runs the editor on `directory` (PathSize, in/out); true on OK with the edit's text
/// written, unchecked.
[[nodiscard]] bool InputDirectory(platform::TWindow* parent, char* directory, const char* prompt);

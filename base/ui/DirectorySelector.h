// The system's own directory selector: the directory typed or chosen in its tree, and the
// drives.
#pragma once

#include "base/PathName.h"
#include "base/StringList.h"
#include "platform/ui/TDialog.h"

class ComboBox;
class EditBox;
class ListBox;

class DirectorySelector : public platform::TDialog {
 public:
  enum : int {
    IDD_DIRECTORY_SELECTOR = 108,
    IDC_DRIVES = 501,
    IDC_TREE = 503,
    IDC_DIRECTORY = 506,
  };

  /// `directory`: the directory (list) shown first; `caption` null: the resource's caption.
  DirectorySelector(platform::TWindow* parent, const char* directory, const char* caption);

  void SetupWindow() override;
  void CmOk() override;

  const char* GetCurrentDirectory() const { return currentDirectory_; }
  /// The directory (list) chosen, absolute, once the dialog ended with OK (PathSize).
  const char* GetChosenDirectory() const { return chosenDirectory_; }

 private:
  void ShowDirectory();
  void TreeDoubleClicked();
  void DriveChosen();
  void DirectoryEdited();

  char currentDirectory_[PathSize] = "";
  char chosenDirectory_[PathSize] = "";
  /// The directory that relative typing is taken below: the one shown before the user began
  /// to type, which the typing itself does not move.
  char typingBase_[PathSize] = "";
  /// The tree's folders whose names have no Big5 form, refused when chosen.
  StringList unconvertibleFolders_;
  bool settingText_ = false;
  EditBox* edit_;
  ListBox* tree_;
  ComboBox* drives_;
};

/// Runs the directory selector on `directory` (PathSize, in/out); true on OK with the chosen
/// directory written. `caption` null: "選擇目錄".
[[nodiscard]] bool SelectDirectory(platform::TWindow* parent, char* directory, const char* caption);

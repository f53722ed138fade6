// The system's own file selector: a name edit, the files of the directory shown that match
// the chosen file type, the directory tree and the drives.
#pragma once

#include <string>

#include "base/PathName.h"
#include "base/StringList.h"
#include "platform/ui/TDialog.h"

class ComboBox;
class EditBox;
class ListBox;

class FileSelector : public platform::TDialog {
 public:
  enum : int {
    IDD_FILE_SELECTOR = 100,
    IDC_DIRECTORY_TEXT = 500,
    IDC_DRIVES = 501,
    IDC_TYPES = 502,
    IDC_TREE = 503,
    IDC_FILES = 504,
    IDC_NAME = 505,
  };

  /// The name and directory (list) shown first; `types` are file-type texts
  /// ("描述 (*.qel)"), `typeIndex` the one chosen first.
  FileSelector(platform::TWindow* parent, const char* name, const char* directory,
               StringList& types, int typeIndex, int resourceId = IDD_FILE_SELECTOR);

  void SetupWindow() override;
  void CmOk() override;

  /// The directory (list) whose files are shown, absolute.
  const char* GetCurrentDirectory() const { return currentDirectory_; }
  const char* GetPattern() const { return pattern_; }
  /// The choice once the dialog ended with OK: the directory and name (PathSize each) and
  /// the type index.
  const char* GetChosenDirectory() const { return chosenDirectory_; }
  const char* GetChosenName() const { return chosenName_; }
  int GetTypeIndex() const { return typeIndex_; }

 protected:
  /// Fills the list with what matches the pattern in the directories, sorted ascending.
  virtual void FillFileList(ListBox* list, const char* directory, const char* pattern);
  /// The directory (in: a list; out: PathSize) where the typed name is to be found, and the
  /// name (PathSize, in/out). False for a name that cannot be a file name.
  [[nodiscard]] virtual bool ResolveDirectory(char* directory, char* name);
  /// Gives the name text (PathSize) the extension.
  virtual void ChangeExtension(char* nameText, const char* extension);
  /// The text the name edit starts with (PathSize).
  virtual void GetInitialName(char* buffer);
  /// Shows a file-list item in the name edit.
  virtual void SetFileName(const char* text);
  /// After the user typed in the name edit.
  virtual void NameEdited();

  /// Lists the files, shows the directory, draws its tree and selects its drive.
  void Refresh();
  /// Puts the text into the name edit without treating it as typed, and remembers it.
  void SetNameText(const char* text);
  /// Warns that the name cannot be a file name.
  static void WarnBadName(const char* name);

  std::string initialName_;
  StringList& types_;
  int typeIndex_;
  char chosenDirectory_[PathSize] = "";
  char chosenName_[PathSize] = "";
  char pattern_[PathSize] = "";
  char currentDirectory_[PathSize] = "";
  std::string rememberedName_;
  /// The listed files and the tree's folders whose names have no Big5 form: shown with '?'
  /// for what Big5 lacks, refused when picked. FillFileList fills the first.
  StringList unconvertibleFiles_;
  StringList unconvertibleFolders_;
  /// Such a file picked from the list, while the name edit shows it.
  std::string pickedUnconvertible_;
  bool settingName_ = false;
  bool refreshAtSetup_;

  EditBox* nameEdit_;
  ListBox* fileList_;
  ComboBox* typeBox_;
  ListBox* treeList_;
  ComboBox* driveBox_;

 private:
  void NameChanged();
  void FileChosen();
  void FileDoubleClicked();
  void TreeDoubleClicked();
  void TypeChosen();
  void DriveChosen();
  /// The text of the name edit made into a directory part and a name; false when the
  /// dialog is to stay open.
  [[nodiscard]] bool AcceptNameText(char* directory, char* name);
  /// When the name edit still shows a file picked from the list whose name has no Big5
  /// form: the refusal naming it, and true.
  [[nodiscard]] bool RefusePickedName() const;
};

/// Runs the file selector; true on OK with the name, the directory and, when `chosenType`
/// is given, the type index written.
[[nodiscard]] bool SelectFile(platform::TWindow* parent, char* name, char* directory,
                              StringList& types, int typeIndex, int* chosenType);

// The file selector that can list the documents, templates and forms of a directory by
// their internal names (the titles in their headers) instead of their file names.
#pragma once

#include "base/DocTitle.h"
#include "base/ui/FileSelector.h"

namespace platform {
class TCheckBox;
}

class FileDescriptionSelector : public FileSelector {
 public:
  enum : int {
    IDD_FILE_DESCRIPTION_SELECTOR = 116,
    IDC_USE_INTERNAL = 510,
    IDC_OTHER_LABEL = 511,
    IDC_NAME_LABEL = 512,
    IDC_OTHER_NAME = 513,
  };

  /// As FileSelector, with the document's title; `internalAllowed` lets the user list the
  /// files by title, which [SelectFile] UseInternalName (true when absent) then decides.
  FileDescriptionSelector(platform::TWindow* parent, const char* name, const char* title,
                          const char* directory, StringList& types, int typeIndex,
                          bool internalAllowed);

  void SetupWindow() override;

  bool UsesInternalNames() const { return useInternal_; }
  /// The title once the dialog ended with OK (DocumentTitleSize).
  const char* GetChosenTitle() const { return chosenTitle_; }

 protected:
  void FillFileList(ListBox* list, const char* directory, const char* pattern) override;
  [[nodiscard]] bool ResolveDirectory(char* directory, char* name) override;
  void ChangeExtension(char* nameText, const char* extension) override;
  void GetInitialName(char* buffer) override;
  void SetFileName(const char* text) override;
  void NameEdited() override;

 private:
  void ShowLabels();
  void InternalToggled();
  [[nodiscard]] bool ResolveByTitle(char* directory, char* name);

  std::string initialTitle_;
  bool internalAllowed_;
  bool useInternal_ = false;
  char chosenTitle_[DocumentTitleSize] = "";
  EditBox* otherEdit_;
  platform::TCheckBox* internalCheck_;
};

/// Runs the selector; true on OK with the name, the title (DocumentTitleSize), the directory
/// and, when `chosenType` is given, the type index written.
[[nodiscard]] bool SelectDocumentFile(platform::TWindow* parent, char* name, char* title,
                                      char* directory, StringList& types, int typeIndex,
                                      int* chosenType, bool internalAllowed);

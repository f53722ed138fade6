// The dictionary file selector (dialog 208): the titles of the dictionary files of a
// directory, one of which becomes the editor's dictionary file.
#pragma once

#include <string>

#include "base/StringList.h"
#include "platform/ui/TDialog.h"

class DictionFileSelector : public platform::TDialog {
 public:
  enum {
    IDD_DICTION_FILE_SELECTOR = 208,
    IDC_BROWSE = 506,
    IDC_TITLES = 507,
    IDC_DIRECTORY = 508,
    IDC_TITLE = 509,
  };

  /// `directory` and `title` are the caller's; they are written only on OK.
  DictionFileSelector(platform::TWindow* parent, std::string& directory, std::string& title);

  void SetupWindow() override;
  void CmOk() override;

 private:
  void Refill();
  /// A typed text that names existing directories becomes the selector's directory.
  void DirectoryChanged();
  void Browse();

  std::string& callerDirectory;
  std::string& callerTitle;
  std::string directory;
  /// The listed titles that stand for files whose names have no Big5 form: the file name
  /// with '?' for what Big5 lacks, of every folder listed while the dialog is open: refused
  /// at OK.
  StringList unconvertible;
  bool settingDirectory = false;
};

/// True on OK, with the chosen directory and title (which may be empty) written.
[[nodiscard]] bool RunDictionFileSelector(platform::TWindow* parent, std::string& directory,
                                          std::string& title);

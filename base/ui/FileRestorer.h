// The restore dialog: the documents of the backup directories, listed by title, copied back
// into the document directory or deleted from the backup directories.
#pragma once

#include <string>

#include "base/ui/FileListDialog.h"

class FileRestorer : public FileListDialog {
 public:
  enum { IDD_RESTORE = 225 };

  /// Both directory lists are made absolute; `pattern` is "*." and the extension.
  FileRestorer(platform::TWindow* parent, const char* directories, const char* backupDirectories,
               const char* pattern, const char* kindName);

  void SetupWindow() override;

 private:
  void Fill();
  void Restore();
  void DeleteBackups();

  std::string directories_;
  std::string backupDirectories_;
  std::string pattern_;
};

void RunFileRestorer(platform::TWindow* parent, const char* directories,
                     const char* backupDirectories, const char* pattern, const char* kindName);

// The undelete dialog: the documents deleted into generations, listed by title, brought
// back under their names or removed for good. With nothing left to list it closes.
#pragma once

#include <string>

#include "base/ui/FileListDialog.h"

class FileUndeleter : public FileListDialog {
 public:
  enum { IDD_UNDELETE = 232 };

  /// `pattern` is "*." and the extension; the directories are made absolute.
  FileUndeleter(platform::TWindow* parent, const char* directories, const char* pattern,
                const char* kindName);

  /// The titles of the generations in the directories, sorted; `unconvertible` as
  /// ListDocumentTitles gives it.
  void ListGenerations(StringList& titles, StringList* unconvertible = nullptr) const;

  void SetupWindow() override;

 private:
  void Fill();
  void Undelete();
  void Purge();

  std::string directories_;
  std::string pattern_;
  std::string generations_;
};

/// Runs the dialog; nothing shows when no deleted generation is there.
void RunFileUndeleter(platform::TWindow* parent, const char* directories, const char* pattern,
                      const char* kindName);

// What an entry of the recent-file list opens again: the file found by its name or by the
// title stored in it, with the type and title its window gets.
#pragma once

#include <string>
#include <string_view>

#include "shell/RecentFileList.h"

struct RecentFileTarget {
  enum class Kind {
    kNothing,   ///< an entry without a kind tag that is known
    kDocument,  ///< open with the document opener
    kForm,      ///< open with the form opener
    kNotFound,  ///< show `message`
  };
  Kind kind = Kind::kNothing;
  /// The DocFileType to open as; the output format is the same, the output file the path.
  int type = 0;
  std::string path;
  /// The title of the window: the entry's name.
  std::string title;
  std::string message;
};

/// Finds the file of a recent-file entry ("[公文]", "[樣板]" or "[表格]" and the directory
/// joined with the name). A document entry names a file that exists and that its window read
/// through an import, to be read through that import again (`type`, the DocFileType the
/// list kept; for an entry kept without one, by the file's ending: .txt, .edi, .ofm, .di,
/// .doc, .ofd), else a document file of that name (".qel" added when it has no extension),
/// or a document of the directory whose title is the name; template and form entries name the
/// title of a template, or of a form, of the directory.
RecentFileTarget FindRecentFile(std::string_view entry, int type = RecentFileList::kUnknownType);

// Everything the window opener knows when it builds a form view: the signed-in user, the
// directories, the file to open and how. One value, so the opener fills what it knows and the
// view reads the rest as empty.
#pragma once

#include <string>

struct FormViewRequest {
  /// The file type of a form file, the only one the view backs up and hands to the shell.
  static constexpr int kFormFileType = 100;

  std::string systemDirectory;  ///< empty skips the defaults file below it
  int userIndex = 0;            ///< names the user's data directory
  std::string sourcePath;       ///< the file read; empty for a new form
  std::string title;            ///< the form's name
  int fileType = kFormFileType;
  std::string filePath;             ///< where Save writes; empty for an untitled form
  std::string dictionaryDirectory;  ///< a list separated by ";", made absolute by the view
  std::string dictionaryName;
  int viewMode = 0;             ///< 1 is taken as 0
  std::string backupDirectory;  ///< a list separated by ";", made absolute by the view
  std::string creatorText;      ///< the creating unit stamped into a new form
  std::string userName;         ///< the signed-in user's name (access check)
  std::string userCode;         ///< the signed-in user's code (access check)
  std::string requestFilePath;  ///< an outside caller's parameter file; may be empty
};

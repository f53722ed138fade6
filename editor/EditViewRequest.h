// Everything the window opener knows when it builds a document view: the signed-in user, the
// directories, the file to open and how, and the outside caller's request. One value, so the
// opener fills what it knows and the view reads the rest as empty.
#pragma once

#include <string>

struct EditViewRequest {
  // The user and the issuing agency.
  std::string systemDirectory;
  int userIndex = 0;
  std::string agencyName;
  std::string agencyCode;
  std::string agencyAddress;  ///< 79 bytes at most
  std::string userId;         ///< the short identifier, 2 bytes at most
  std::string userUnit;       ///< 79 bytes at most
  std::string userName;       ///< 79 bytes at most
  std::string userCode;       ///< the long identifier, 19 bytes at most
  /// The signed-in user's date text (UserDate), 9 bytes at most: the code documents and
  /// papers are stamped with as their owner and that their access checks compare.
  std::string dateText;

  // Directories: lists separated by ";", made absolute by the view.
  std::string documentDirectories;
  std::string backupDirectories;
  std::string paperDirectories;
  std::string dictionaryDirectory;
  std::string dictionaryName;
  std::string typingRoomDirectories;

  // The file and how it opens.
  int openFileType = 0;  ///< the file type the source is read as: 0 document, 10 template, ...
  std::string sourcePath;
  std::string internalName;
  std::string paperListPath;  ///< a tagged-text paper header to apply after the load
  int saveBackType = 0;       ///< the file type Save writes back
  std::string documentPath;
  int openMode = 0;
  std::string documentTypeName;  ///< written into "公文文別" after an import
  std::string parameterFilePath;
  /// Where the view names the files its electronic dispatch made for the outside caller;
  /// empty: the dispatch goes to the send queue and nobody is told.
  std::string callerFileList;
  std::string extraTextFile;  ///< tagged text imported into the fields after the load
  bool exchangeConversion = false;
  bool mergeWithExisting = false;  ///< an import starts from the .qel of the same base name
  int newDocumentKind = 0;         ///< 0 an ordinary document, 1..12 the special kinds
  std::string printerName;
  bool noSaveRequest = false;  ///< the view closes without saving
  /// Whether the caption ends with the attachment mark when the document has attachments.
  bool captionAttachmentEnding = true;
  /// Nobody is there to answer a dialog: papers that do not load close the view at once.
  bool unattended = false;
  /// The source is a document to show, never one to make: a document file that cannot be
  /// read fails the load with its error instead of starting a new document of that name.
  bool sourceMustExist = false;

  /// The text of a value that may be null: null counts as empty.
  static std::string Text(const char* nullable);
};

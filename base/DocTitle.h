// Document titles: the title in the header of a document, template or form file (and of
// three other header forms), and the listing, finding and naming of files by title.
//
// Titles compare after StrUpper: ASCII letters without regard to case, Big5 characters
// exactly. A file without a title is known by its file name.
#pragma once

class StringList;

/// The longest title (the field of a "ZAVON" header) and its terminator.
constexpr int DocumentTitleSize = 81;

/// The title from the file's header into `out` (DocumentTitleSize bytes), cut on a character
/// boundary; empty when the file cannot be opened, is too short or has no title. True when
/// the title is not empty.
bool ReadDocumentTitle(const char* path, char* out);

/// As ReadDocumentTitle, from a file already open for reading (a platform file handle, read
/// from its start; it stays open).
bool ReadOpenDocumentTitle(int handle, char* out);

/// Writes the title (at most 80 bytes of it, NUL-padded) into the header of a file that
/// begins with "ZAVON\0". Posts ERR_OPEN_FILE, "沒有中文檔名，或是DOS版檔案" or ERR_WRITE.
[[nodiscard]] bool PutDocumentTitle(const char* path, const char* title);

/// The file that bears the title in the directories of the list matching the ';'-separated
/// patterns (empty: "*.*"): among several the newest, among equally new the first found.
/// `name` and `directory` (PathSize each; the directory as written in the list) are empty
/// when none does.
bool FindDocumentByTitle(const char* directories, const char* patterns, const char* title,
                         char* name, char* directory);

/// Empties the list and adds each title (or file name) once; with `markReadOnly` a file that
/// cannot be written is listed as "*唯讀*" and its title. A file whose name has no Big5 form
/// cannot be read by it: it is listed by that name, with '?' for what Big5 lacks, and
/// `unconvertible`, when given, is emptied and receives such lines.
void ListDocumentTitles(const char* directories, const char* patterns, StringList& list,
                        bool markReadOnly, StringList* unconvertible = nullptr);

/// ListDocumentTitles for a dialog whose boxes keep their texts while its folders change:
/// `refused` keeps the lines without a Big5 name of the folders listed before as well, so that
/// such a line picked into a box from an earlier folder is still refused, not taken as a file.
void ListDocumentTitlesKeepingRefused(const char* directories, const char* patterns,
                                      StringList& list, StringList& refused);

/// The file name and directory (PathSize each) for a title: the file that bears it, else
/// the title itself in the first directory when it can be a file name, else a unique name
/// that no file of the directory uses with any extension. A file found keeps its name as the
/// file system spells it, and a title its letters as typed.
void FileNameForTitle(const char* directories, const char* patterns, const char* title,
                      char* name, char* directory);

/// SetReadOnly / SetWritable on the file found by title; ERR_FILE_NOT_FOUND when none.
[[nodiscard]] bool SetDocumentReadOnly(const char* directories, const char* patterns,
                                       const char* title);
[[nodiscard]] bool SetDocumentWritable(const char* directories, const char* patterns,
                                       const char* title);

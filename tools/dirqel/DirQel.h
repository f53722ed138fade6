// The walk of dirqel: lists, and on request performs, the renaming of the form, template and
// document files of a directory tree after the titles in their headers.
#pragma once

#include <functional>
#include <string>
#include <vector>

/// Receives each text the walk prints (Big5).
using DirQelPrint = std::function<void(const char* text)>;

/// Where the walk prints: the listing to `out` (standard output), in pieces of whole lines
/// (up to a directory's at a time), what went wrong to `error` (standard error), each text
/// after all the listing printed before it. `beforeEnter`, when set, is called with the name of
/// each subdirectory about to be entered, after its directory was listed and before it is opened
/// (tests change the tree there).
struct DirQelIO {
  DirQelPrint out;
  DirQelPrint error;
  std::function<void(const std::string& name)> beforeEnter;
};

/// In place: every '"', '*', '/', ':', '<', '>', '?', '\', '|' and control character that is
/// not part of a double-byte character becomes '#', and so does every byte sequence that is
/// no Big5 character (a lead byte without its trail byte, a code without a character; one
/// '#' for the sequence). A character with two codes gets the one that its file name on
/// disk reads back as. The text never grows.
void ChangeFilename(char* text);

/// The new name for a file of the given extension whose title is `title` (a PathSize
/// buffer out); false when the title gives no usable name (empty, "." or ".."). A name that
/// would begin with '.' (a hidden file) begins with '#' instead, and a name that does not end
/// in the extension gets it appended, so that the file stays in its pattern.
bool NewNameForTitle(const char* title, const char* extension, char* name);

/// A name as the walk prints it: control characters shown as \xNN, so that a name cannot
/// drive the terminal.
std::string ShownName(const std::string& name);

/// Walks `directory` and, below it, every subdirectory that is its own (a symbolic link to a
/// directory is counted but not entered), each through its directory's handle, never by a
/// path: counts and prints each titled "*.qrn", "*.nod" and "*.qel" file with its new name,
/// renames it unless that would replace another file, and adds to the counters (the start
/// directory is not counted; renames counts the files renamed). A failed rename, a directory
/// that cannot be entered and one too deep for a path are told on `io.error`.
void DecDirect(const char* directory, int level, bool rename, int& directories, int& files,
               int& renames, const DirQelIO& io);

/// The program: the first argument, lower-cased, beginning with 'n' asks for the renaming;
/// walks `directory` (the program gives ".", the current directory) and prints the summary
/// line, which ends the output with a line end. Asked for the usage (AsksForUsage), it prints
/// that instead. Returns the exit status.
int RunDirQel(const std::vector<std::string>& arguments, const char* directory, const DirQelIO& io);

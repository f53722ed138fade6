// The walk of dirqel: lists, and on request performs, the renaming of the form, template and
// document files of a directory tree after the titles in their headers.
#pragma once

#include <functional>
#include <string>
#include <vector>

/// Receives each text the walk prints (Big5).
using DirQelPrint = std::function<void(const char* text)>;

/// In place: every '"', '*', '/', ':', '<', '>', '?', '\', '|' and control character that is
/// not part of a double-byte character becomes '#'.
void ChangeFilename(char* text);

/// The new name for a file of the given extension whose title is `title` (a PathSize
/// buffer out); false when the title gives no usable name (empty, "." or "..").
bool NewNameForTitle(const char* title, const char* extension, char* name);

/// Walks `directory` and, below it, every subdirectory that is its own (a symbolic link to a
/// directory is counted but not entered): counts and prints each titled
/// "*.qrn", "*.nod" and "*.qel" file with its new name, renames it with `rename` unless
/// that would replace another file, and adds to the counters (the start directory is not
/// counted; renames counts the files renamed).
void DecDirect(const char* directory, int level, bool rename, int& directories, int& files,
               int& renames, const DirQelPrint& print);

/// The program: the first argument, lower-cased, beginning with 'n' asks for the renaming;
/// walks `directory` (the program gives ".", the current directory) and prints the summary
/// line. Returns the exit status.
int RunDirQel(const std::vector<std::string>& arguments, const char* directory,
              const DirQelPrint& print);

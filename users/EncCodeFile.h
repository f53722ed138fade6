// Where the personnel code files live, and the appending of lines that users typed.
#pragma once

class StringList;

/// The code directory into `out` (PathSize bytes): the setting [ZVQEL] EncData_Path when
/// it is not empty, else the given directory (the system directory).
void EncCodeDirectory(const char* systemDirectory, char* out);

/// The path of a code file in the code directory into `out` (PathSize bytes). False, with
/// `out` empty, when the name is not one plain file name (empty, ".", "..", or holding a
/// separator, a drive colon or a wildcard) or the path would be too long: a name from
/// outside never leads out of the directory.
[[nodiscard]] bool EncCodeFilePath(const char* systemDirectory, const char* name, char* out);

/// Appends the lines, each ended by CR LF, to an existing code file and ends it with one
/// byte 26 (an end byte already there is written over). A last line without a line end is
/// ended first, so that the first new line does not join it. Nothing happens, and no error
/// is left, when the file cannot be opened for reading and writing (it is never created).
/// False when the file was not opened or not written whole.
bool AppendCodeFileLines(const char* path, StringList& lines);

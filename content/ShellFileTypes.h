// Shell file types: tying an extension to a program, and finding the program that opens
// files of an extension. The commands found are texts in which "%s" stands for the file;
// they are started through ExpandShellCommand as an argument vector, never as a format or
// through a shell.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

/// Registers the extension (no dot) for the program (its path): the keys of RegisterFileClass,
/// the [Extensions] entry of win.ini, and the desktop's file type. The path stands in the
/// commands as one word, quoted when it holds a blank. Failures are not reported.
void RegisterFile(const char* extension, const char* program, const char* description,
                  const char* openFormat, const char* printFormat);
/// One type a program registers for itself: the extension (no dot), its description and the
/// formats of its open and print commands (null for the file alone). The desktop knows only
/// the open command: it is what a double-click runs.
struct ProgramFileType {
  const char* extension;
  const char* description;
  const char* openFormat;
  const char* printFormat = nullptr;
};
/// RegisterFile for each type, the program being the one of that name beside the running
/// program: each of the suite's programs registers the types it opens at its start.
void RegisterProgramFileTypes(const char* programName,
                              std::initializer_list<ProgramFileType> types);
/// The registry keys alone: ".<ext>", "<ext>file" (the description, else "<ext>file"), its
/// DefaultIcon and its open and print commands (the program, a blank and the format with its
/// "%s" standing for the quoted file, or the quoted file alone without a format). The program
/// goes in as given: a path with blanks comes quoted (JoinCommandWords), as RegisterFile
/// quotes it. Nothing outside the system's own keys learns of the type.
void RegisterFileClass(const char* extension, const char* program, const char* description,
                       const char* openFormat, const char* printFormat);
/// Removes the keys RegisterFile made and the desktop's file type; win.ini's entry stays.
void UnregisterFile(const char* extension);
/// Removes the keys RegisterFileClass made.
void UnregisterFileClass(const char* extension);
/// The open and print commands (256-byte buffers) of the extension (no dot): the registered
/// ones, else win.ini's [Extensions] entry, else the desktop's default program. False when
/// none names a program.
bool GetShellCommands(const char* extension, char* open, char* print);
/// The registered half of GetShellCommands; the extension with its dot.
bool GetRegisteredCommands(const char* dotExtension, char* open, char* print);
/// Reads a value of a key into the buffer; `size` is the buffer's size on entry and the
/// value's size with its terminator on return. False when the key or value is missing or
/// the buffer is too small.
bool ReadRegistryValue(const char* root, const char* subkey, const char* valueName, char* buffer,
                       int& size);
/// Words joined into one command line that SplitCommandLine gives back word for word: a word
/// with a blank, a tab or a quote, or an empty one, is quoted.
std::string JoinCommandWords(const std::vector<std::string>& words);
/// The argument vector of a command for a file: the command's words (quotes grouping), each
/// "%s" in them replaced by the path as it stands, the path appended as the last word when
/// no word holds "%s".
std::vector<std::string> ExpandShellCommand(const char* command, const char* path);

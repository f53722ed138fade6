// The outside send and address-book programs (their settings and starting them), and
// starting any program, with or without waiting for it.
//
// A program is always started from an argument vector, never through a shell: each argument
// reaches it as one word, whatever characters it holds.
#pragma once

#include <string>
#include <vector>

/// Reads zvodmail.ini ([SETUP] SendProgram, AddressBookProgram; [SEND] SendDirectory,
/// SignDirectory) and dax.ini ([dax] FilePath) of the Windows directory, directly rather
/// than through the settings cache, and notes which of the programs and directories exist.
void LoadMailSettings();

/// Copies of the stored directories into `out` (PathSize bytes).
void GetSendDirectory(char* out);
void GetSignDirectory(char* out);
/// The directory of the transmission pre-processor (its FilePath).
void GetDaxFilePath(char* out);

/// Whether the send program and the transmission directory it needs exist.
bool HasSendProgram();
bool HasAddressBookProgram();

/// Start the address-book program without arguments, or with "/A" (its groups), when it
/// exists; false when it does not or could not be started.
bool StartAddressBookProgram();
bool StartAddressBookGroups();

/// Starts the send program with "/A" when it exists.
bool StartSendProgram();

/// Starts the program without waiting. `program` is a program file, or a command of words
/// (split as the command line of a setting, quotes grouping) when it names no existing file;
/// each of `arguments` is passed as one argument. On failure posts ERR_FILE_NOT_FOUND, or
/// ERR_EXECUTE when the program file exists, with the program; false.
bool RunProgram(const char* program, const std::vector<std::string>& arguments = {});

/// Starts the program as RunProgram does and waits until it ends. True when it ran, whatever
/// its exit code; false, posting nothing, when it could not be started.
[[nodiscard]] bool RunAndWait(const char* program, const std::vector<std::string>& arguments = {});

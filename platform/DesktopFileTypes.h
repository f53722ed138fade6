// File types on the desktop (freedesktop.org): our own types as a MIME type
// "application/x-zavon-<ext>" (a shared-mime-info package), a desktop entry that opens them
// and the default in mimeapps.list; and, for any extension, the command of the program that
// the desktop opens such files with. Paths and texts are Big5.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The MIME type of our own files of that extension.
std::string DesktopMimeType(std::string_view extension);
/// The desktop entry of our own type (file name, no directory).
std::string DesktopEntryName(std::string_view extension);

/// The value of a desktop entry's Exec key that runs the program with `openArgs` (words,
/// "%s" standing for the file; the file last when no word is "%s"): each word quoted and
/// escaped where the entry's format wants it, so that a path holding blanks stays one word.
std::string DesktopExecValue(std::string_view program, const std::vector<std::string>& openArgs);

/// Registers the extension (ASCII letters and digits; others are refused) for the program in
/// $XDG_DATA_HOME (else ~/.local/share) and $XDG_CONFIG_HOME (else ~/.config): the MIME
/// package, the desktop entry whose Exec line runs the program with `openArgs` (words, "%s"
/// standing for the file; the file last when no word is "%s"), and the default application
/// of the type; then update-mime-database, when installed. False when a file could not be
/// written.
bool RegisterDesktopFileType(std::string_view extension, std::string_view program,
                             std::string_view description,
                             const std::vector<std::string>& openArgs);
/// Removes what RegisterDesktopFileType wrote for the extension.
void UnregisterDesktopFileType(std::string_view extension);

/// The command with which the desktop opens a file of that extension: the MIME type from the
/// shared-mime-info globs, its default application as the desktop's own tools find it (the
/// mimeapps.list files for the current desktop and the plain ones, their defaults, then the
/// programs they add less those they remove, then defaults.list, then mimeinfo.cache; only an
/// installed desktop entry counts), and that entry's Exec line as words, with "%s" for the
/// word that stands for the file (%f, %F, %u, %U; the file appended as the last word when
/// there is none). False when the desktop names no program.
bool DesktopOpenCommand(std::string_view extension, std::vector<std::string>& words);

}  // namespace platform

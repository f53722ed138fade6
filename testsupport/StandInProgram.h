// Stand-in programs: shell scripts that a test writes into its temporary folder in place of
// an outside program (a send program, a mail program, an FTP client), and the words that
// name a path in what such a test writes, a script or a command line that a setting holds.
// The temporary folder's name holds a blank, as a clerk's folders may: a path goes into
// either only as one quoted word.
#pragma once

#include <fstream>
#include <string>

#include "testsupport/PosixSupport.h"

namespace platform::test {

/// The text as one word of a shell script, whatever it holds: in single quotes, a single
/// quote of its own ending them, escaped, and opening them again.
inline std::string ShellWord(const std::string& text) {
  std::string word = "'";
  for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

/// A path (ASCII or UTF-8) as one word of a command line that a setting holds, which the
/// system splits into words as a Windows command line is split: in double quotes, a double
/// quote of its own escaped and the backslashes before it, or before the closing quote,
/// doubled.
inline std::string CommandWord(const std::string& path) {
  std::string word = "\"";
  std::size_t backslashes = 0;
  for (const char c : path) {
    if (c == '"') word.append(backslashes + 1, '\\');
    backslashes = c == '\\' ? backslashes + 1 : 0;
    word += c;
  }
  word.append(backslashes, '\\');
  return word + "\"";
}

/// Writes the stand-in program `path` (a native path): a shell script running `body`, made
/// executable. False when it could not be written.
inline bool WriteStandIn(const std::string& path, const std::string& body) {
  {
    std::ofstream script(path, std::ios::binary | std::ios::trunc);
    script << "#!/bin/sh\n" << body << (body.empty() || body.back() != '\n' ? "\n" : "");
    if (!script.flush()) return false;
  }
  return MakeExecutable(path);
}

}  // namespace platform::test

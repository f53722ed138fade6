// The files a document view hands back to the outside program that called it: the caller's
// parameter file, rewritten with where the document went, and the paper list (".ppf"), one
// form path a line. Texts only here; the view reads and replaces the files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct HandBackValues {
  std::string mainFile;   ///< the document file, <dir>/<base>.qel
  std::string paperFile;  ///< the paper list, <dir>/<base>.ppf
  int pageCount = 0;
  std::int32_t wordCount = 0;
};

/// The parameter file's lines with every MAINFILE, PAPERFILE, PAGE_NO and WORD_NO line
/// dropped and the four written anew after each line that begins with "[DOCUMENT]". Keys
/// are compared without regard to ASCII case, as the callers read them.
std::vector<std::string> RewriteParameterLines(const std::vector<std::string>& lines,
                                               const HandBackValues& values);

/// The form view's hand-back: only WORD_NO, dropped and written anew after each line that
/// begins with "[DOCUMENT]".
std::vector<std::string> RewriteWordCountLines(const std::vector<std::string>& lines,
                                               std::int32_t wordCount);

/// Each line followed by CR LF.
std::string JoinCrLfLines(const std::vector<std::string>& lines);

/// The path with the extension of its file name replaced (added when it has none).
std::string PathWithExtension(std::string_view path, std::string_view extension);

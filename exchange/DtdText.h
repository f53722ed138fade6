// Line and token chores shared by the field-map, DTD-choice and DTD readers: whole lines of
// any length, blank-separated tokens, and cuts on character boundaries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class BaseFileIO;

/// Reads the next line whole (CR, LF or CR LF removed), however long, keeping at most `keep`
/// bytes of it, cut on a character boundary; `cut` (may be null) tells whether bytes were
/// dropped. False at the end of the stream.
[[nodiscard]] bool ReadWholeLine(BaseFileIO& file, std::string& line, std::size_t keep,
                                 bool* cut = nullptr);

/// The tokens of the text separated by blanks and tabs, in order.
std::vector<std::string> SplitBlankTokens(std::string_view text);

/// The text cut to at most `maxBytes` bytes on a character boundary.
std::string CutOnCharacter(std::string_view text, std::size_t maxBytes);

/// True when the texts are equal but for the case of ASCII letters (file names of DTDs).
bool SameAsciiNoCase(std::string_view a, std::string_view b);

/// True when the text begins with the prefix.
inline bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

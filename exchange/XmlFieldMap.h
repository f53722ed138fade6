// The field map of the XML exchange files: the pairs of dtddi.nam, which name for each element
// path (the root's name followed by the names below it, without separators) the document
// field that holds its text. One map for the whole program, reloaded before every export and
// import.
#pragma once

#include <string>

class StringList;

/// Keys and values are cut to this many bytes, on a character boundary.
constexpr int XmlFieldTextMax = 79;

/// The map: key at each even index, its value after it, in file order.
StringList& XmlFieldMap();

/// Empties the map, then reads directory\fileName: one pair per line (key and value separated
/// by blanks or tabs; lines of at most 2 bytes, lines beginning with ';' and blank lines add
/// nothing). Posts "找不到XML格式欄位對照檔" when the file is missing and
/// "XML格式欄位對照檔無法使用" when it cannot be read; the map is then empty.
[[nodiscard]] bool LoadXmlFieldMap(const char* directory, const char* fileName);

/// The value of the first pair whose key equals the key byte for byte.
[[nodiscard]] bool LookupXmlField(const char* key, std::string& value);

/// The value of the first pair, in file order, whose key occurs inside the text (first byte
/// exactly, the others without regard to ASCII case).
[[nodiscard]] bool MatchXmlField(const char* text, std::string& value);

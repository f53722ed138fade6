// Builds the packed hyphenation table (see text/Hyphenation.h for its layout) from the
// \patterns{...} list of a TeX hyphenation file such as plain TeX's hyphen.tex.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The table's bytes from the patterns of `texSource` (its exception words are not taken).
/// A pattern that does not fit the table (a single letter, more than 8 letters counting the
/// boundary dots, more than 3 values, a value past its pattern, a character that is not a
/// dot, a lower-case letter or one digit) is left out and described in `refused`. False, with
/// the reason in `refused`, when there is no pattern list or the patterns kept are not
/// exactly as many as the table holds.
bool MakeHyphenTable(std::string_view texSource, std::string& table,
                     std::vector<std::string>& refused);

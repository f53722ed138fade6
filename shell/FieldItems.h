// Texts taken from a document field word by word, where the text engine's control codes
// (line end, frame break 3, page break 4) must be seen: the recipient items of a field and
// its first run of text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class BaseTextStream;

/// The items of a recipient field: the runs between the separators "," "　" "，" "、" "。",
/// line end and codes 3 and 4, empty runs left out, each cut to `maxBytes` on a character
/// boundary. Embedded objects and other control codes are no text. None for a null field.
std::vector<std::string> RecipientFieldItems(BaseTextStream* field, std::size_t maxBytes);

/// The field's text from its start up to the first line end or code 3 or 4, at most
/// `maxBytes`. Empty for a null field.
std::string FieldFirstRun(BaseTextStream* field, std::size_t maxBytes);

/// The whole text with each line end (and code 3 or 4) written as ", ", at most `maxBytes`.
std::string FieldJoinedLines(BaseTextStream* field, std::size_t maxBytes);

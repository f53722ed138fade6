// Version texts such as "7.501": dotted decimal numbers, compared part by part, so that
// "10.00" comes after "7.501" and "7.502" after it.
#pragma once

#include <string_view>

/// True when `candidate` names a later version than `current`. Each text is decimal numbers
/// joined by '.', with blanks or zero bytes around it allowed; parts compare as numbers from
/// the left, a missing part counting as 0. The empty text is version 0; a text of any other
/// form names no version and is never later (nor is anything later than it).
bool IsVersionNewer(std::string_view candidate, std::string_view current);

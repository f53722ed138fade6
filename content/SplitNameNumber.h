// A field name split into its text and the number at its end: "Name12" is "Name" and 12.
#pragma once

#include <string>

/// The run of ASCII digits at the end is the number (0 when there is none); the text before
/// it loses its trailing ASCII and full-width spaces. Returns the index of the text's last
/// byte, -1 for an empty text. A number beyond the int range reads as INT_MAX.
int SplitNameNumber(const std::string& name, std::string& text, int& number);

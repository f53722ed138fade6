// The names of a recipient field: its text split at the recipient separator codes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class BaseTextStream;

/// The names of the field in order (none for a null field): runs of separators skipped,
/// embedded objects and markers (codes 256 to 1023), control codes but the tab, lone bytes
/// above 127 (no Big5 character) and generated words left out, each name cut to `maxBytes`
/// on a character boundary.
std::vector<std::string> SplitRecipientNames(BaseTextStream* field, std::size_t maxBytes);

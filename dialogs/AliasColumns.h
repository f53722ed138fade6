// The two columns of a name-alias line: each text laid out to 20 bytes of Big5, so that the
// arrows between them stand one under another in a fixed-pitch list.
#pragma once

#include <string>

inline constexpr int kAliasColumnBytes = 20;

/// A text of up to 20 bytes filled with full-width blanks to 20 bytes (an ASCII blank for a
/// last odd byte); a longer one keeps the characters that begin within its first 17 bytes
/// and is filled with dots to 20 bytes. Null reads as empty.
std::string AliasColumn(const char* text);

/// The caption's column, "→", the alias's column.
std::string AliasLine(const char* caption, const char* alias);

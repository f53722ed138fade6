// The punctuation keys: texts that Ctrl and Alt keys type, kept in the settings section
// [INPUT] under the key's name, with built-in defaults for the usual marks.
#pragma once

#include <array>

#include "base/KeyCode.h"

/// The keys the key-definition dialog offers, in its order (left column, then right).
constexpr int kPunctuationKeyCount = 22;
extern const std::array<KeyCode, kPunctuationKeyCount> kPunctuationKeys;

/// The built-in text of a key; "" for a key without one.
const char* PunctuationKeyDefault(KeyCode keyCode);

/// The settings key of a key code: its display name with every "=" written "+" (so that the
/// settings file can hold Alt+=). `out` holds at least 32 bytes.
void PunctuationKeyName(KeyCode keyCode, char* out, int size);

/// The text the key types: its [INPUT] entry, else (missing or empty) its default; cut on a
/// character boundary to fit `size` with its zero. Returns the length, 0 when the key types
/// nothing.
int GetPunctuationKey(KeyCode keyCode, char* out, int size);

/// Stores the text a key types as its [INPUT] entry through the settings cache; an empty text
/// gives the key its default back. False when the cache refused.
[[nodiscard]] bool SetPunctuationKey(KeyCode keyCode, const char* text);

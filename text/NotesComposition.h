// How one document field is composed of Notes fields: literal text with the names of Notes
// fields in square brackets, as the Notes field map writes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct NotesComposition {
  enum class Fault { kNone, kNoClosingBracket, kEmptyName, kChineseName };

  /// The literal before each reference and the one after the last: one more than names.
  std::vector<std::string> literals{std::string()};
  /// The Notes field names referenced, in order.
  std::vector<std::string> names;
  /// The first fault met; the parts before it are kept.
  Fault fault = Fault::kNone;
  /// The name that holds a double-byte character (kChineseName).
  std::string faultName;

  /// Splits the text. Double-byte characters outside brackets are literal text (a trail
  /// byte is never taken for "["); a name must be closed by "]", must not be empty and must
  /// consist of bytes below 0x80.
  static NotesComposition Parse(std::string_view text);
};

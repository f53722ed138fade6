// One line of a profile ("ini") file as every reader of such files sees it, and the test the
// writers make so that what they write reads back as written.
//
// After leading blanks (spaces and tabs), a line whose first character is '[' is a section
// line when a ']' follows; its name is the text between the '[' and the last ']' (a ']' that
// is the second byte of a character does not count), and anything after that ']' is ignored.
// A '[' with no ']' after it makes the line an ordinary one. Any other line holding '=' is
// a key line: the key runs from its first non-blank to the first '=', the value from there to
// the end of the line; nothing else is trimmed. Every other line is ordinary.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct ProfileLine {
  enum class Kind { kOther, kSection, kKey };

  /// The line split as above; name and value point into `text`.
  static ProfileLine Parse(std::string_view text);

  /// "[name]" and "key=value": the lines the writers write.
  static std::string SectionText(std::string_view name);
  static std::string KeyText(std::string_view key, std::string_view value);

  /// Whether the lines written for this section, key and value read back as exactly these
  /// texts, and none holds a control byte (below 0x20, or 0x7F: line ends, tabs, Ctrl-Z).
  /// False, for instance, for '=' in a key, a key that starts with '[' or a blank, or a
  /// section name ending in a lead byte (which would take the closing ']' as its trail byte).
  static bool IsWritable(std::string_view section, std::string_view key, std::string_view value);

  /// The form in which the profile routines match section and key names: without the blanks
  /// around it and with ASCII letters lowered (never the second byte of a character). Two
  /// names match exactly when their forms are equal.
  static std::string MatchForm(std::string_view name);

  /// The text without its leading and trailing blanks (neither blank is ever the second byte
  /// of a character).
  static std::string_view Trim(std::string_view text);

  Kind kind = Kind::kOther;
  std::string_view name;       ///< the section name, or the key
  std::string_view value;      ///< after the '=' of a key line
  std::size_t valueStart = 0;  ///< where the value starts in the line
};

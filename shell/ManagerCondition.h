// A search condition of the document file managers: a field text and a value, the value
// holding alternatives joined by "||". The field texts the condition boxes offer, which
// conditions need the documents' fields read, and the value lists offered per field.
#pragma once

#include <string>
#include <vector>

class StringList;

struct ManagerCondition {
  std::string field;
  std::string value;

  /// Field texts offered, by index: 0 "無", 1 "建立日期" .. 15 "本文".
  static constexpr int kFieldCount = 16;
  static const char* const kFields[kFieldCount];
  static constexpr int kKeywordIndex = 5;

  /// Whether the condition tests anything: a value, and a field other than "無".
  bool IsActive() const;
  /// Whether testing it needs the document's fields, not only its header.
  bool NeedsFields() const;

  /// The value's alternatives, split at each "||"; a '|' that is the second byte of a
  /// double-byte character is never taken for one.
  std::vector<std::string> Alternatives() const;

  /// The texts offered in the value box for the field at `index`: the keywords seen so far,
  /// the catalogue's document types or natures, the speeds or the classifications; nothing
  /// for the other fields.
  static std::vector<std::string> ValueList(int index, StringList& keywords);
};

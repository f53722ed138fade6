// The lines of the group import's three comma-separated tables: the group table, the member
// table and the link file. Fields are split at every comma (there is no quoting of commas);
// each field used is unquoted. Codes and keys are cut to 39 bytes and names to 99, on
// character boundaries, as the rows hold them.
#pragma once

#include <string>
#include <string_view>

/// What one line of a table gives: the code (group code or member key) and a name. For a
/// link line, `code` is the group code and `name` the member key.
struct GroupTableRow {
  std::string code;
  std::string name;
};

/// A field without its quotes: a field that begins with a double quote loses it, and its
/// last byte when that is a double quote; `"` alone and `""` become empty.
std::string UnquoteField(std::string_view field);

/// A group table line: field 1 the group name, field 2 the group code, and a comma after
/// field 2. False for a line without those commas.
[[nodiscard]] bool ParseGroupLine(std::string_view line, GroupTableRow& row);

/// A member table line: field 3 the member name, the key field 7 joined with field 15, and a
/// comma after field 15. False for a line without those commas.
[[nodiscard]] bool ParseMemberLine(std::string_view line, GroupTableRow& row);

/// A link line: field 1 the group code; the member key is field 2 joined with everything
/// after the second comma. False for a line with fewer than two commas.
[[nodiscard]] bool ParseLinkLine(std::string_view line, GroupTableRow& row);

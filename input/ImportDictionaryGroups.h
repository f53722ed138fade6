// The group import: dictionaries built from an office's group, member and link tables.
// Each group becomes a dictionary of its members' names, and the dictionary "群組名稱詞庫"
// lists the group names.
#pragma once

class DictionFile;
class OrgGroupList;

/// The dictionary that lists the group names.
inline constexpr char kGroupNameDictionary[] = "群組名稱詞庫";

/// Imports into `file` through the link file `name` in `directory`: its first two lines name
/// the group and member tables (beside it), its third is a heading, and each further line
/// links a group code to a member key. Every group gets a dictionary named after it, every
/// linked member's name is added to its group's dictionary once, and the group names are
/// appended to "群組名稱詞庫" up to the first one it holds already. The row lists are the
/// caller's (empty, and emptied again at the end). False when the link file or a table is
/// missing or cannot be read, or the link file has fewer than two lines.
[[nodiscard]] bool ImportDictionaryGroups(DictionFile& file, OrgGroupList& groups,
                                          OrgGroupList& members, const char* directory,
                                          const char* name);

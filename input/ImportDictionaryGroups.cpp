// The group import over the three tables.
#include "input/ImportDictionaryGroups.h"

#include <string>

#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionTextLine.h"
#include "input/GroupTableLines.h"
#include "input/OrgGroup.h"
#include "input/OrgGroupList.h"

namespace {

// The lines of the three tables count up to this many bytes; a longer one continues as the
// next line.
constexpr int kTableLineLimit = 255;

using LineParser = bool (*)(std::string_view line, GroupTableRow& row);

/// Reads every line of a table after its heading into the rows; with `file` every group
/// also gets a dictionary of its name. The result is the table's Close.
bool ReadTable(const std::string& path, LineParser parse, OrgGroupList& rows, DictionFile* file) {
  if (!FileExists(path.c_str())) return false;
  File table(path.c_str());
  if (!table.Open("r")) return false;
  char line[kTableLineLimit + 1];
  // The heading; a read that fails shows in the Close.
  static_cast<void>(ReadDictionLine(table, line, kTableLineLimit));
  bool sound = true;
  while (sound && ReadDictionLine(table, line, kTableLineLimit)) {
    GroupTableRow row;
    if (!parse(line, row)) continue;
    sound = (file == nullptr || file->FindOrAddField(row.name.c_str()) != nullptr) &&
            rows.Add(row.code.c_str(), row.name.c_str());
  }
  return table.Close() && sound;
}

/// Adds the member's name to the group's dictionary unless it is there already.
bool AddLink(DictionFile& file, const OrgGroup& group, const OrgGroup& member) {
  DictionField* field = file.FindOrAddField(group.GetName());
  if (field == nullptr) return false;
  return field->FindWord(member.GetName()) != nullptr ||
         field->AppendWord(member.GetName()) != nullptr;
}

/// Appends the group names in table order, up to the first one the dictionary holds.
bool AddGroupNames(DictionFile& file, OrgGroupList& groups) {
  DictionField* names = file.FindOrAddField(kGroupNameDictionary);
  if (names == nullptr) return false;
  for (ListNode* node = groups.GetHead(); node != nullptr; node = node->next) {
    const char* name = static_cast<OrgGroup*>(node->object)->GetName();
    if (names->FindWord(name) != nullptr) break;
    if (names->AppendWord(name) == nullptr) return false;
  }
  return true;
}

}  // namespace

bool ImportDictionaryGroups(DictionFile& file, OrgGroupList& groups, OrgGroupList& members,
                            const char* directory, const char* name) {
  const std::string linkPath = JoinedPath(OrEmpty(directory), OrEmpty(name));
  if (linkPath.empty() || !FileExists(linkPath.c_str())) return false;
  File links(linkPath.c_str());
  if (!links.Open("r")) return false;
  char groupTable[kTableLineLimit + 1];
  char memberTable[kTableLineLimit + 1];
  bool sound =
      ReadDictionLine(links, groupTable, kTableLineLimit) &&
      ReadDictionLine(links, memberTable, kTableLineLimit) &&
      ReadTable(JoinedPath(OrEmpty(directory), groupTable), &ParseGroupLine, groups, &file) &&
      ReadTable(JoinedPath(OrEmpty(directory), memberTable), &ParseMemberLine, members, nullptr);
  char line[kTableLineLimit + 1];
  if (sound && ReadDictionLine(links, line, kTableLineLimit)) {  // the heading
    while (sound && ReadDictionLine(links, line, kTableLineLimit)) {
      GroupTableRow link;
      if (!ParseLinkLine(line, link)) continue;
      const OrgGroup* group = groups.FindByCode(link.code.c_str());
      const OrgGroup* member = members.FindByCode(link.name.c_str());
      if (group != nullptr && member != nullptr) sound = AddLink(file, *group, *member);
    }
  }
  sound = sound && AddGroupNames(file, groups);
  groups.DeleteAll();
  members.DeleteAll();
  return links.Close() && sound;
}

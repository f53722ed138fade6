// The address book behind the transfer lists' recipients.
#include "dispatch/AddressBookRecipients.h"

#include "base/StringList.h"
#include "dispatch/AddressBookClient.h"
#include "dispatch/CostomObj.h"

namespace {
// Makes RecipientLine leave out the count, so that the lines are bare names with the suffix.
constexpr int kNoCount = -1;
}  // namespace

std::vector<std::string> AddressBookRecipients::ExpandGroup(const std::string& item,
                                                            const std::string& suffix) {
  StringList lines;
  // On failure the group's own line is already in `lines`, and the dictionary's phrases follow it:
  // item "A" with the phrases "B" and "C" gives A, B, C, each with the suffix.
  if (!ExpandAddressBookGroup(item.c_str(), lines, kNoCount, suffix.c_str()))
    static_cast<void>(
        ExpandDictionaryGroup(dictionaries_, item.c_str(), lines, kNoCount, suffix.c_str()));
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < lines.GetCount(); ++i) names.emplace_back(lines.GetAt(i));
  return names;
}

// A record the program cannot fill keeps its defaults and counts as not found.
bool AddressBookRecipients::FillOrganisation(const std::string& name, RecipientRecord& record) {
  if (!AddressBookOrgExists(name.c_str())) return false;
  CostomObj data;
  if (!AddressBookGetOrgData(name.c_str(), data) || data.filled == 0) return false;
  // Empty values do not overwrite what the caller's record holds; the method is copied untested
  // because a filled record has one of the four.
  if (data.name[0] != '\0') record.resolvedName = data.name;
  if (data.agencyCode[0] != '\0') record.orgCode = data.agencyCode;
  if (data.unitCode[0] != '\0') record.unitCode = data.unitCode;
  record.transferMethod = data.transferMethod;
  return true;
}

// Group expansions and the address book's listings.
#include <cstdio>
#include <string>
#include <vector>

#include "base/StringExtras.h"
#include "dispatch/AddressBookClient.h"
#include "dispatch/ReplyLines.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"

namespace {

// Names in listings are read into buffers of this size.
constexpr int kLineSize = 80;

// Sends the request and reads its count line (0 when there is none), then up to that many
// lines (never more than the reply holds), each cut to a name's buffer. False when the
// request fails.
bool ReadListing(const std::string& text, std::vector<std::string>& names, std::int32_t& count) {
  names.clear();
  count = 0;
  Memory reply;
  if (!ConnectAddressBook() || !AddressBookRequest(text.c_str(), &reply)) return false;
  ReplyLines lines(reply);
  if (!lines.NextNumber(count)) return true;
  char name[kLineSize];
  for (std::int32_t i = 0; i < count && lines.Next(name, kLineSize); ++i) names.emplace_back(name);
  return true;
}

void AddLine(StringList& out, const char* name, int copies, const char* suffix) {
  static_cast<void>(out.Add(RecipientLine(name, copies, suffix).c_str()));
}

void FillList(const char* request, StringList& out) {
  out.DeleteAll();
  std::vector<std::string> names;
  std::int32_t count = 0;
  if (!ReadListing(request, names, count)) return;
  for (const std::string& name : names) {
    if (!out.Add(name.c_str())) return;
  }
}

}  // namespace

std::string RecipientLine(const char* name, int copies, const char* suffix) {
  std::string line;
  if (copies != -1) {
    char count[16];
    std::snprintf(count, sizeof count, "%5d ", copies);
    line = count;
  }
  return line + OrEmpty(name) + OrEmpty(suffix);
}

bool AddressBookGetAllOrg(StringList& out) {
  FillList("GetAllOrg\r\n", out);
  return true;
}

void AddressBookGetUnitGroupList(StringList& out) { FillList("GetUnitGroupList\r\n", out); }

bool ExpandAddressBookGroup(const char* group, StringList& out, int copies, const char* suffix) {
  std::vector<std::string> units;
  std::int32_t count = 0;
  if (!ReadListing(std::string("GetGroupUnitList\r\n") + OrEmpty(group), units, count)) {
    AddLine(out, group, copies, suffix);
    return false;
  }
  // A name that is no group is a single recipient.
  if (count == 0) AddLine(out, group, copies, suffix);
  for (const std::string& unit : units) AddLine(out, unit.c_str(), copies, suffix);
  return true;
}

bool ExpandDictionaryGroup(DictionFile* dictionaries, const char* group, StringList& out,
                           int copies, const char* suffix) {
  if (dictionaries == nullptr) return false;
  DictionField* field = dictionaries->FindField(OrEmpty(group));
  if (field == nullptr || field->GetCount() == 0) return false;
  for (std::int32_t i = 0; i < field->GetCount(); ++i) {
    const char* phrase = field->WordAt(i)->GetText();
    AddLine(out, OrEmpty(phrase), copies, suffix);
  }
  return true;
}

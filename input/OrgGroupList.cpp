// The rows of a group or member table.
#include "input/OrgGroupList.h"

#include <cstring>
#include <memory>
#include <new>

#include "base/Error.h"
#include "input/OrgGroup.h"

// Holds table rows in the order they were added, duplicates included. Add makes and appends each
// row, AppendAll goes through Add, and the searches walk from the head, so the earliest match
// wins.
OrgGroupList::OrgGroupList() : DoubleLinkList(true) {}

OrgGroupList::~OrgGroupList() = default;

bool OrgGroupList::Add(const char* code, const char* name) {
  std::unique_ptr<OrgGroup> row(new (std::nothrow) OrgGroup(code, name));
  if (row == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  // Ownership passes to the list only once Append succeeds; until then the unique_ptr deletes the
  // row.
  if (!Append(row.get())) return false;
  row.release();
  return true;
}

// Compares bytes exactly. Stored codes are cut to 39 bytes but the argument is not, so a longer
// one finds nothing.
OrgGroup* OrgGroupList::FindByCode(const char* code) {
  if (code == nullptr || *code == '\0') return nullptr;
  for (ListNode* node = head; node != nullptr; node = node->next) {
    auto* row = static_cast<OrgGroup*>(node->object);
    if (std::strcmp(row->GetCode(), code) == 0) return row;
  }
  return nullptr;
}

// Unlike FindByCode, an empty text is searched for and can match a row without a name.
OrgGroup* OrgGroupList::FindByName(const char* name) {
  if (name == nullptr) return nullptr;
  for (ListNode* node = head; node != nullptr; node = node->next) {
    auto* row = static_cast<OrgGroup*>(node->object);
    if (std::strcmp(row->GetName(), name) == 0) return row;
  }
  return nullptr;
}

OrgGroup* OrgGroupList::GroupAt(std::int32_t index) { return static_cast<OrgGroup*>(At(index)); }

bool OrgGroupList::AppendAll(OrgGroupList& other) {
  // Counted first: appending a list to itself copies its rows once.
  const std::int32_t rows = other.GetCount();
  ListNode* node = other.GetHead();
  for (std::int32_t i = 0; i < rows; ++i, node = node->next) {
    const auto* row = static_cast<const OrgGroup*>(node->object);
    // Rows copied before a failure stay in this list.
    if (!Add(row->GetCode(), row->GetName())) return false;
  }
  return true;
}

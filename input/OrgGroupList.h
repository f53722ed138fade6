// The rows of one group or member table in file order; the list owns them.
#pragma once

#include <cstdint>

#include "base/DoubleLinkList.h"

class OrgGroup;

class OrgGroupList : public DoubleLinkList {
 public:
  OrgGroupList();
  /// Deletes every row.
  ~OrgGroupList() override;

  /// Appends a row made of the code and the name (each cut to its limit). False with
  /// ERR_NO_MEMORY when it cannot be made or appended; the count then stays.
  [[nodiscard]] bool Add(const char* code, const char* name);
  /// The first row whose code equals the text; an empty or null code finds nothing.
  OrgGroup* FindByCode(const char* code);
  /// The first row whose name equals the text; null when none.
  OrgGroup* FindByName(const char* name);
  /// The row at an index; null outside 0..count-1.
  OrgGroup* GroupAt(std::int32_t index);
  /// Appends copies of every row of the other list; false when one could not be added.
  [[nodiscard]] bool AppendAll(OrgGroupList& other);
};

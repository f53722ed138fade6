// The field entries of one editing run, one per field, in the order first met.
#pragma once

#include "base/DoubleLinkList.h"

class BakFramedata;
class BaseFileIO;

class BakFrameList : public DoubleLinkList {
 public:
  BakFrameList() : DoubleLinkList(true) {}

  /// The entry of the field (its name cut as an entry's is, then compared byte for byte);
  /// else a new entry appended. Null, with error 1, when none can be added.
  BakFramedata* FindOrAdd(const char* name);
  BakFramedata* GetAt(std::int32_t index);

  /// The number of entries, then each entry.
  [[nodiscard]] bool Write(BaseFileIO& stream);
  /// Replaces the entries with those of the stream; a count that is negative or that the
  /// bytes left cannot hold is refused with error 17. The entries read before a failure stay.
  [[nodiscard]] bool Read(BaseFileIO& stream);
};

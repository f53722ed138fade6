// A document's field modification history: its editing runs, oldest first. It lives in
// memory with the document.
#pragma once

#include <cstdint>

#include "base/DoubleLinkList.h"

class BakDateData;
class BaseFileIO;

class BakDateList : public DoubleLinkList {
 public:
  BakDateList() : DoubleLinkList(true) {}

  /// Appends a new editing run whose index is the number of runs before it; null, with
  /// error 1, when it cannot be appended.
  BakDateData* AddSession();
  /// The run at the index; null outside the list.
  BakDateData* GetAt(std::int32_t index);

  /// The number of runs, then each run.
  [[nodiscard]] bool Write(BaseFileIO& stream);
  /// Replaces the runs with those of the stream, each run first given its position as index
  /// and then reading its own. A count that is negative or that the bytes left cannot hold
  /// is refused with error 17. The runs read before a failure stay.
  [[nodiscard]] bool Read(BaseFileIO& stream);
};

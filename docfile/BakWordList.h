// The change records of one field in one editing run, in the order they were recorded.
#pragma once

#include <cstdint>

#include "base/DoubleLinkList.h"

class BakWord;
class BaseFileIO;

class BakWordList : public DoubleLinkList {
 public:
  BakWordList() : DoubleLinkList(true) {}

  /// Appends a record; false for code 0, and with error 1 when it cannot be added.
  [[nodiscard]] bool AddChange(std::int32_t position, std::uint16_t code, std::int16_t kind);
  /// AddChange with the values of another record; false for none.
  [[nodiscard]] bool AddChangeCopy(const BakWord* word);
  /// The record at the index; null outside the list.
  BakWord* GetAt(std::int32_t index);

  /// The number of records, then each record.
  [[nodiscard]] bool Write(BaseFileIO& stream);
  /// Replaces the records with those of the stream. A count that is negative or that the
  /// bytes left cannot hold is refused with error 17; a record of code 0 is skipped. The
  /// records read before a failure stay.
  [[nodiscard]] bool Read(BaseFileIO& stream);
};

// One alternative of a date condition of the document list: a from part, optionally "-" and
// a to part, each a typed date as ParseDateText reads it (ROC years below 500).
#pragma once

#include "base/DateTime.h"

class DateAlternative {
 public:
  /// A from part without a year sets no lower bound; its missing month or day counts as 1.
  /// Without "-" there is no upper bound. A to part without a year sets none either; its
  /// missing month reaches to the end of the year, its missing day to the end of the month.
  explicit DateAlternative(const char* text);

  /// Whether the date lies between the bounds, both included.
  bool Contains(PackedDate date) const;
  bool Contains(int year, int month, int day) const;

 private:
  bool hasFrom = false;
  int from = 0;  ///< day number
  bool hasTo = false;
  int to = 0;  ///< day number
};

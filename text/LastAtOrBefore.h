// The page map's lookup: the records of its lists (pages of a field, frames of a page) stand
// in the order of their number, and a number without a record of its own belongs to the last
// record before it.
#pragma once

#include "base/LinkList.h"
#include "base/Object.h"

/// The last record whose number (`numberOf`) is at or before `number`; null when none is.
template <class Record, class NumberOf>
Record* LastAtOrBefore(LinkList& list, int number, NumberOf numberOf) {
  // A layout asks for its newest record, at the end: found without a walk.
  if (auto* last = static_cast<Record*>(list.Last()); last != nullptr && numberOf(*last) <= number)
    return last;
  Record* found = nullptr;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    auto* record = static_cast<Record*>(o);
    if (numberOf(*record) > number) break;
    found = record;
  }
  return found;
}

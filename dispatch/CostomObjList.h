// The list of recipient-unit records of one print or dispatch run or one dialog: it holds
// copies that it made itself and deletes them with itself.
#pragma once

#include <cstdint>

#include "base/DoubleLinkList.h"
#include "dispatch/CostomObj.h"

class CostomObjList : public DoubleLinkList {
 public:
  CostomObjList();
  /// Deletes every record.
  ~CostomObjList() override;

  using DoubleLinkList::GetCount;

  /// Appends a copy of the record. False, with error 1 posted, when memory runs out or the
  /// list refuses the copy; false without a text when the source is missing.
  [[nodiscard]] bool AddCopy(const CostomObj* source);
  /// AddCopy for records of another list of the same layout; returns the list for chaining.
  CostomObjList& AddFromRecord(const CostomObj* record);
  /// AddFromRecord for every record of the other list, in its order.
  CostomObjList& AddAllFrom(CostomObjList& other);

  /// The record at the index; null outside 0..count-1.
  CostomObj* GetAt(std::int32_t index);

  /// The first record whose name (second, third name) is not empty and equals the text; an
  /// empty or null text finds nothing.
  CostomObj* FindByName(const char* text);
  CostomObj* FindBySecondName(const char* text);
  CostomObj* FindByThirdName(const char* text);

 private:
  using FieldOf = const char* (*)(const CostomObj&);
  CostomObj* FindBy(const char* text, FieldOf field);

  std::int32_t counter = 0;
};

/*
 * Keeps a ruling's position and its two end rulings and derives the extent from where those ends
 * stand now, so moving an end ruling changes the extent without a call here.
 */
#include "content/BaseTableHVLine.h"

#include "base/BaseFileIO.h"
#include "base/RunningSum.h"

BaseTableHVLine::BaseTableHVLine(Table* owner, int kind, int position)
    : BaseTableLine(owner, kind), position(static_cast<std::int16_t>(position)) {}

void BaseTableHVLine::SetEnds(BaseTableHVLine* a, BaseTableHVLine* b) {
  endA = a;
  endB = b;
}

void BaseTableHVLine::GetEnds(BaseTableHVLine*& lower, BaseTableHVLine*& higher) const {
  // A swap needs both ends: 50 and 20 come out as 20 and 50, while a null end stays in its slot.
  const bool swap = endA != nullptr && endB != nullptr && endB->position < endA->position;
  lower = swap ? endB : endA;
  higher = swap ? endA : endB;
}

void BaseTableHVLine::GetExtent(int& low, int& high) const {
  BaseTableHVLine* lower = nullptr;
  BaseTableHVLine* higher = nullptr;
  GetEnds(lower, higher);
  low = lower != nullptr ? lower->position : 0;
  high = higher != nullptr ? higher->position : 0;
}

// The table, kind, ends and number label stay this ruling's own.
bool BaseTableHVLine::CopyFrom(const BaseTableHVLine* other) {
  if (other == nullptr) return false;
  position = other->position;
  return CopyAttributes(other);
}

bool BaseTableHVLine::Write(BaseFileIO& file, std::int32_t& sum) const {
  static_cast<void>(file.WriteShort(position));
  // The cast sign-extends, so a position of -1 is passed as 0xffffffff, here and in Read alike.
  AddToChecksum(sum, static_cast<std::uint32_t>(position));
  return WriteAttributes(file, sum);
}

void BaseTableHVLine::Read(BaseFileIO& file, std::int32_t& sum) {
  position = file.ReadShort();
  AddToChecksum(sum, static_cast<std::uint32_t>(position));
  ReadAttributes(file, sum);
}

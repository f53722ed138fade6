// A horizontal or vertical ruling: its position across its axis and the two rulings of the
// other orientation it runs between, held in any order and reported ordered by position.
#pragma once

#include <cstdint>

#include "content/BaseTableLine.h"

class GDI;
class PageView;

class BaseTableHVLine : public BaseTableLine {
 public:
  /// Position int16, then the flags byte and line attributes.
  static constexpr int kRecord = 2 + kAttributeRecord;

  BaseTableHVLine(Table* owner, int kind, int position);

  int GetPosition() const { return position; }
  /// No relayout: the callers lay the cells out.
  void SetPosition(int value) { position = static_cast<std::int16_t>(value); }

  void SetEnds(BaseTableHVLine* a, BaseTableHVLine* b);
  /// The end with the smaller position first; on equal positions the stored order. Either
  /// may be null before the ends are set.
  void GetEnds(BaseTableHVLine*& lower, BaseTableHVLine*& higher) const;
  /// The extent along the ruling: the ordered positions of its ends (0 for a missing end).
  void GetExtent(int& low, int& high) const;

  /// Position, hidden bit and line attributes; false when there is no other.
  bool CopyFrom(const BaseTableHVLine* other);

  int GetNumberLabel() const { return numberLabel; }
  void SetNumberLabel(int value) { numberLabel = static_cast<std::int16_t>(value); }
  // --- number labels (NumberLabel.cpp) ---
  /// Stores the label; with a view, the old label's area and the new one's are repainted.
  void SetNumberLabel(int number, PageView* view);
  void DrawNumberLabel(GDI& gdi) const;
  // --- end of number labels ---

  /// Position, flags byte and line attributes, added to the sum.
  [[nodiscard]] bool Write(BaseFileIO& file, std::int32_t& sum) const;
  void Read(BaseFileIO& file, std::int32_t& sum);

 private:
  std::int16_t position = 0;
  BaseTableHVLine* endA = nullptr;
  BaseTableHVLine* endB = nullptr;
  std::int16_t numberLabel = 0;
};

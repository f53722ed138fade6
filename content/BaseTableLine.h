// A ruling of a table: the line attributes, the owning table and a flags byte whose top two
// bits tell the kind (horizontal, vertical, diagonal) and whose low bits hold the hidden bit,
// the transient deletion mark and four spare bits kept as stored.
#pragma once

#include <cstdint>

#include "content/BaseLineData.h"

class BaseFileIO;
class Table;

class BaseTableLine : public BaseLineData {
 public:
  static constexpr int kHorizontal = 0;
  static constexpr int kVertical = 1;
  static constexpr int kDiagonal = 2;
  static constexpr std::uint8_t kHidden = 0x01;
  static constexpr std::uint8_t kDeleteMark = 0x02;
  /// The bits a record stores: everything but the kind.
  static constexpr std::uint8_t kStoredBits = 0x3f;
  /// Flags byte and line attributes.
  static constexpr int kAttributeRecord = 1 + 2 + 1 + 4;

  BaseTableLine(Table* owner, int kind);
  ~BaseTableLine() override = default;

  /// The drawn segment (x1, y1) - (x2, y2).
  virtual void GetSegment(int& x1, int& y1, int& x2, int& y2) const = 0;

  Table* GetTable() const { return table; }
  int GetKind() const { return flags >> 6; }
  bool IsHorizontal() const { return GetKind() == kHorizontal; }
  bool IsVertical() const { return GetKind() == kVertical; }
  bool IsDiagonal() const { return GetKind() == kDiagonal; }
  int GetFlags() const { return flags; }

  void SetHidden(bool hidden) { SetFlag(kHidden, hidden); }
  bool IsHidden() const { return (flags & kHidden) != 0; }
  void SetDeleteMark(bool marked = true) { SetFlag(kDeleteMark, marked); }
  bool HasDeleteMark() const { return (flags & kDeleteMark) != 0; }

  /// The hidden bit and the line attributes; false when there is no other.
  bool CopyAttributes(const BaseTableLine* other);
  /// The segment, ends ordered, lies inside the rectangle (edges included).
  bool LiesInRect(int x1, int y1, int x2, int y2) const;

  /// The flags byte (all but the kind) and the line attributes, added to the sum.
  [[nodiscard]] bool WriteAttributes(BaseFileIO& file, std::int32_t& sum) const;
  /// Reads what WriteAttributes writes. The kind stays the one this ruling was made with and
  /// a deletion mark is not taken from the bytes: both belong to this program's state.
  void ReadAttributes(BaseFileIO& file, std::int32_t& sum);

 private:
  void SetFlag(std::uint8_t bit, bool on);

  Table* table = nullptr;
  std::uint8_t flags = 0;
};

// The cells of one paper that carry one field name, in the order the field flows through
// them (TableFrame objects), and that name. The cells belong to the paper's tables; the list
// only refers to them, so the papers need nothing of the tables themselves.
#pragma once

#include <cstddef>
#include <string>

#include "base/LinkList.h"

class TableFrame;

class TextFrameList : public LinkList {
 public:
  /// The longest name in bytes (the stored field is 80 bytes with its terminator).
  static constexpr std::size_t kMaxName = 79;

  /// The name is cut to kMaxName bytes on a character boundary; null gives an empty name.
  explicit TextFrameList(const char* name);

  const char* GetName() const { return name.c_str(); }

  // --- cells in order (TextFrameList.cpp) ---
  /// Gives the cell (a TableFrame) the order number and inserts it before the first cell
  /// whose order number is at least that; false when the list refuses it.
  [[nodiscard]] bool InsertOrdered(int number, TableFrame* cell);
  // --- end of cells in order ---

  // --- operations (TextFrameList.cpp) ---
  /// Takes the name (cut as in the constructor) and renames the cells in list order to the
  /// name followed by their position from 1.
  void Rename(const char* newName);
  /// The smallest positive field number among the cells; 0 when none is positive.
  int LowestFieldNumber();
  // --- end of operations ---

 private:
  std::string name;
};

// A table placed on the grid of an exported page: its first column and row and how many of
// each it covers.
#pragma once

#include <cstdint>

#include "base/Object.h"

class Table;

class HTMLTable : public Object {
 public:
  HTMLTable(std::int32_t col, std::int32_t r, std::int32_t rows, std::int32_t columns, Table* item)
      : column(col), row(r), rowSpan(rows), columnSpan(columns), table(item) {}
  std::int32_t column;
  std::int32_t row;
  std::int32_t rowSpan;
  std::int32_t columnSpan;
  Table* table;
};

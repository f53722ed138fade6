// A cell placed on the grid of an exported table: its first column and row and how many of
// each it covers.
#pragma once

#include <cstdint>

#include "base/Object.h"

class TableFrame;

class HTMLFrame : public Object {
 public:
  HTMLFrame(std::int32_t col, std::int32_t r, std::int32_t rows, std::int32_t columns,
            TableFrame* item)
      : column(col), row(r), rowSpan(rows), columnSpan(columns), frame(item) {}
  std::int32_t column;
  std::int32_t row;
  std::int32_t rowSpan;
  std::int32_t columnSpan;
  TableFrame* frame;
};

// One edge of an export grid: a position in document units on one axis.
#pragma once

#include <cstdint>

#include "base/Object.h"

class IntData : public Object {
 public:
  explicit IntData(std::int32_t value = 0) : position(value) {}
  std::int32_t position;
};

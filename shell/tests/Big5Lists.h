// Lists of Big5 texts compared in the shell tests, shown readably when a comparison fails.
#pragma once

#include <string>
#include <vector>

#include "testsupport/Big5Print.h"

inline std::vector<Big5> B(const std::vector<std::string>& texts) {
  return std::vector<Big5>(texts.begin(), texts.end());
}

// The owning list of refused-code ranges.
#pragma once

#include <cstdint>

#include "base/DoubleLinkList.h"

class CodeList : public DoubleLinkList {
 public:
  CodeList();

  /// Adds the range first..last; false (ERR_NO_MEMORY posted) when memory runs out.
  [[nodiscard]] bool AddRange(std::int32_t first, std::int32_t last);

  /// True when any range holds the code.
  bool Contains(std::uint32_t code);
};

// One range of Big5 codes refused by the document exchange, both ends included.
#pragma once

#include <cstdint>

#include "base/Object.h"

class CodeData : public Object {
 public:
  CodeData(std::int32_t firstCode, std::int32_t lastCode) : first(firstCode), last(lastCode) {}

  /// Compared unsigned, so a code with its high bit set is never below a small first code.
  bool Contains(std::uint32_t code) const {
    return static_cast<std::uint32_t>(first) <= code && code <= static_cast<std::uint32_t>(last);
  }

  std::int32_t GetFirst() const { return first; }
  std::int32_t GetLast() const { return last; }

 private:
  std::int32_t first;
  std::int32_t last;
};

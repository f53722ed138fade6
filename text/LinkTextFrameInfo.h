// One frame of a page in a field's page map: the frame's number on the page (1-based, in the
// order of the page's cells of the field) and the first and last word index it holds. An
// empty frame has last = first - 1.
#pragma once

#include <cstdint>

#include "base/Object.h"

class LinkTextFrameInfo : public Object {
 public:
  LinkTextFrameInfo(int frame, std::int32_t first, std::int32_t last)
      : frame(static_cast<std::int16_t>(frame)), first(first), last(last) {}

  void SetRange(std::int32_t newFirst, std::int32_t newLast) {
    first = newFirst;
    last = newLast;
  }
  void GetRange(std::int32_t& outFirst, std::int32_t& outLast) const {
    outFirst = first;
    outLast = last;
  }
  int GetFrame() const { return frame; }

 private:
  std::int16_t frame = 0;
  std::int32_t first = 0;
  std::int32_t last = -1;
};

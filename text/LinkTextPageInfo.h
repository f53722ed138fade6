// One page of a field's page map: the page number, the first and last word index on the
// page, and the frame records in increasing frame order.
#pragma once

#include <cstdint>

#include "base/LinkList.h"

class LinkTextFrameInfo;

class LinkTextPageInfo : public LinkList {
 public:
  /// First 0, last -1: nothing yet.
  explicit LinkTextPageInfo(int page);

  int GetPage() const { return page; }
  void GetRange(std::int32_t& outFirst, std::int32_t& outLast) const {
    outFirst = first;
    outLast = last;
  }
  /// The last frame record whose number is not above f; null when none.
  LinkTextFrameInfo* FindFrame(int f);
  /// The range of frame f; for a frame without its own record the empty range after the
  /// record before it, or after the page's last index when there is none.
  void GetFrameRange(int f, std::int32_t& outFirst, std::int32_t& outLast);
  /// Records after frame f's place are dropped and frame f gets the range; frame 1 also
  /// starts the page's range. The page ends at `newLast`. False (error 1) when no record can
  /// be made.
  [[nodiscard]] bool SetFrame(int f, std::int32_t newFirst, std::int32_t newLast);
  /// The frame whose range holds the index; 0 when none.
  int FrameOfIndex(std::int32_t index);
  /// Follows a word inserted (+1) or removed (-1) at the index: the page's bounds at or after
  /// it move, never below index - 1 (nor below 0 for the first). Frame records stay.
  void ShiftRanges(std::int32_t index, int delta);

 private:
  std::int16_t page = 0;
  std::int32_t first = 0;
  std::int32_t last = -1;
};

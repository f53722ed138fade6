// A field's page map: for each laid-out page (in increasing order) the first and last word
// on it and in each of its frames. The views find the page of a word and a page's part of
// the field through it.
#pragma once

#include <cstdint>

#include "base/LinkList.h"

class LinkTextPageInfo;

class LinkTextInfo : public LinkList {
 public:
  LinkTextInfo();

  /// The first record's page; 0 when the map is empty.
  int GetFirstPage();
  /// The last page record whose number is not above p; null when none.
  LinkTextPageInfo* FindPage(int p);
  /// The range of page p, or the empty range after the page before it; (0, -1) without one.
  /// Returns the number of the record found (0 when none).
  int GetPageRange(int p, std::int32_t& first, std::int32_t& last);
  /// The range of frame f of page p, as GetPageRange for a page without a record.
  void GetFrameRange(int p, int f, std::int32_t& first, std::int32_t& last);
  /// Deletes the records of pages p and later.
  void DropPagesFrom(int p);
  /// Drops the pages after p, then sets frame f of page p (its record made when needed).
  /// False (error 1) when a record cannot be made.
  [[nodiscard]] bool SetFrame(int p, int f, std::int32_t first, std::int32_t last);
  /// The first page record whose range holds the index; null when none.
  LinkTextPageInfo* PageRecordOfIndex(std::int32_t index);
  int PageOfIndex(std::int32_t index);
  /// Page and frame of the index; page 0 (frame untouched) when no page holds it.
  void PageFrameOfIndex(std::int32_t index, int& page, int& frame);
  /// After a word is inserted (+1) or removed (-1) at the index: every page's bounds.
  void ShiftRanges(std::int32_t index, int delta);
};

// The page map of a field.
#include "text/LinkTextInfo.h"

#include <new>

#include "base/Error.h"
#include "text/LastAtOrBefore.h"
#include "text/LinkTextPageInfo.h"

LinkTextInfo::LinkTextInfo() : LinkList(true) {}

int LinkTextInfo::GetFirstPage() {
  const auto* record = static_cast<LinkTextPageInfo*>(First());
  return record != nullptr ? record->GetPage() : 0;
}

LinkTextPageInfo* LinkTextInfo::FindPage(int p) {
  return LastAtOrBefore<LinkTextPageInfo>(*this, p,
                                          [](const LinkTextPageInfo& r) { return r.GetPage(); });
}

// The return value tells an exact hit from a fallback: it equals p only when page p has a record
// of its own.
int LinkTextInfo::GetPageRange(int p, std::int32_t& first, std::int32_t& last) {
  const LinkTextPageInfo* record = FindPage(p);
  if (record == nullptr) {
    first = 0;
    last = -1;
    return 0;
  }
  record->GetRange(first, last);
  // The fallback range is empty and starts just past the earlier page: with page 3 holding words
  // 10 to 19, asking for page 5 gives (20, 19) and returns 3.
  if (record->GetPage() != p) first = last + 1;
  return record->GetPage();
}

void LinkTextInfo::GetFrameRange(int p, int f, std::int32_t& first, std::int32_t& last) {
  LinkTextPageInfo* record = FindPage(p);
  if (record == nullptr) {
    first = 0;
    last = -1;
  } else if (record->GetPage() == p) {
    // Only an exact page is asked for its frames; an earlier page just supplies the point where
    // its words end.
    record->GetFrameRange(f, first, last);
  } else {
    record->GetRange(first, last);
    first = last + 1;
  }
}

void LinkTextInfo::DropPagesFrom(int p) {
  while (!IsEmpty() && static_cast<LinkTextPageInfo*>(Last())->GetPage() >= p) Delete(Last());
}

bool LinkTextInfo::SetFrame(int p, int f, std::int32_t first, std::int32_t last) {
  // With the later pages gone, the last record is page p or an earlier one, so looking at Last()
  // settles whether page p has a record, and appending keeps the page order.
  DropPagesFrom(p + 1);
  auto* record = static_cast<LinkTextPageInfo*>(Last());
  if (record == nullptr || record->GetPage() != p) {
    record = new (std::nothrow) LinkTextPageInfo(p);
    if (record == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    if (!Append(record)) {
      delete record;
      return false;
    }
  }
  return record->SetFrame(f, first, last);
}

LinkTextPageInfo* LinkTextInfo::PageRecordOfIndex(std::int32_t index) {
  for (Object* o = First(); o != nullptr; o = Next(o)) {
    auto* record = static_cast<LinkTextPageInfo*>(o);
    std::int32_t first = 0, last = -1;
    record->GetRange(first, last);
    // An empty range such as (20, 19) can hold no index, so pages without words are passed over.
    if (index >= first && index <= last) return record;
  }
  return nullptr;
}

int LinkTextInfo::PageOfIndex(std::int32_t index) {
  const LinkTextPageInfo* record = PageRecordOfIndex(index);
  return record != nullptr ? record->GetPage() : 0;
}

void LinkTextInfo::PageFrameOfIndex(std::int32_t index, int& page, int& frame) {
  LinkTextPageInfo* record = PageRecordOfIndex(index);
  if (record == nullptr) {
    page = 0;
    return;
  }
  page = record->GetPage();
  // The frame can be 0 beside a valid page, because ShiftRanges moves the page bounds but not the
  // frame records.
  frame = record->FrameOfIndex(index);
}

void LinkTextInfo::ShiftRanges(std::int32_t index, int delta) {
  for (Object* o = First(); o != nullptr; o = Next(o))
    static_cast<LinkTextPageInfo*>(o)->ShiftRanges(index, delta);
}

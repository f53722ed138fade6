// The frames of one page of a field.
#include "text/LinkTextPageInfo.h"

#include <algorithm>
#include <new>

#include "base/Error.h"
#include "text/LastAtOrBefore.h"
#include "text/LinkTextFrameInfo.h"

LinkTextPageInfo::LinkTextPageInfo(int page)
    : LinkList(true), page(static_cast<std::int16_t>(page)) {}

LinkTextFrameInfo* LinkTextPageInfo::FindFrame(int f) {
  return LastAtOrBefore<LinkTextFrameInfo>(*this, f,
                                           [](const LinkTextFrameInfo& r) { return r.GetFrame(); });
}

void LinkTextPageInfo::GetFrameRange(int f, std::int32_t& outFirst, std::int32_t& outLast) {
  const LinkTextFrameInfo* record = FindFrame(f);
  if (record == nullptr) {
    outFirst = last + 1;
    outLast = last;
    return;
  }
  record->GetRange(outFirst, outLast);
  // With frame 1 holding 10 to 14 and no record for frame 2, asking for frame 2 gives (15, 14).
  if (record->GetFrame() != f) outFirst = outLast + 1;
}

bool LinkTextPageInfo::SetFrame(int f, std::int32_t newFirst, std::int32_t newLast) {
  LinkTextFrameInfo* keep = FindFrame(f);
  // Records stay in increasing frame order: everything after f's place goes (all of them
  // when every record has a higher number).
  while (!IsEmpty() && Last() != keep) Delete(Last());
  if (f == 1) {
    // Frame 1 restarts the page, which counts as empty until the frame's range is stored; if no
    // record can be made, the range left is (newFirst, newFirst - 1).
    first = newFirst;
    last = newFirst - 1;
  }
  // At this point keep is the last record or the list is empty, so a new record appended here
  // follows only lower frame numbers.
  if (keep != nullptr && keep->GetFrame() == f) {
    keep->SetRange(newFirst, newLast);
  } else {
    auto* record = new (std::nothrow) LinkTextFrameInfo(f, newFirst, newLast);
    if (record == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    if (!Append(record)) {
      delete record;
      return false;
    }
  }
  last = newLast;
  return true;
}

int LinkTextPageInfo::FrameOfIndex(std::int32_t index) {
  for (Object* o = First(); o != nullptr; o = Next(o)) {
    const auto* record = static_cast<LinkTextFrameInfo*>(o);
    std::int32_t a = 0, b = -1;
    record->GetRange(a, b);
    if (index >= a && index <= b) return record->GetFrame();
  }
  return 0;
}

// The lower limits stop a removal from moving the bounds too far. A page holding only word 0 that
// loses it gets last = max(-1, -1) = -1 and first = max(-1, -1, 0) = 0, which is the empty range.
void LinkTextPageInfo::ShiftRanges(std::int32_t index, int delta) {
  if (last >= index) last = std::max(last + delta, index - 1);
  if (first >= index) first = std::max({first + delta, index - 1, 0});
}

// The walk over the entries of a party field.
#include "exchange/XmlEntryWalk.h"

#include "docfile/LinkTextStream.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"

namespace {

bool IsLineEnd(int code) { return code == BaseWord::kLineEnd || code == BaseWord::kPageBreak; }

}  // namespace

void ForEachXmlEntry(LinkTextStream& field, bool commas,
                     const std::function<void(std::int32_t, std::int32_t, bool)>& entry) {
  const std::int32_t count = field.GetCount();
  std::int32_t first = -1;  // the open entry's first word; -1 while none is open
  for (std::int32_t i = 0; i < count; ++i) {
    const int code = field.GetWord(i)->GetCode();
    const bool closes = IsLineEnd(code) || (commas && code == Big5Code("、"));
    if (first < 0) {
      if (IsLineEnd(code)) continue;
      first = i;
    }
    if (closes) {
      entry(first, i - 1, true);
      first = -1;
    }
  }
  if (first >= 0) entry(first, count - 1, false);
}

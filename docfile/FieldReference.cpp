// The references "[＠name＠]" of a template field's text.
#include "docfile/FieldReference.h"

#include "base/Big5View.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

/// The word code of "＠": its two bytes, the lead byte in the high half.
constexpr int kAtMark =
    static_cast<unsigned char>("＠"[0]) << 8 | static_cast<unsigned char>("＠"[1]);

bool IsPair(BaseTextStream& text, std::int32_t i, int first, int second) {
  return i + 1 < text.GetCount() && text.GetWord(i)->GetCode() == first &&
         text.GetWord(i + 1)->GetCode() == second;
}

}  // namespace

bool FieldReference::Find(BaseTextStream& text, std::int32_t from, FieldReference& found) {
  const std::int32_t count = text.GetCount();
  for (std::int32_t open = from < 0 ? 0 : from; open + 1 < count; ++open) {
    if (!IsPair(text, open, '[', kAtMark)) continue;
    std::int32_t close = open + 2;
    while (close + 1 < count && !IsPair(text, close, kAtMark, ']')) ++close;
    if (close + 1 >= count) return false;
    if (close == open + 2) {
      open = close + 1;  // "[＠＠]" names nothing
      continue;
    }
    std::string name(static_cast<std::size_t>(close - open - 2) * 2 + 1, '\0');
    text.GetText(name.data(), static_cast<std::int32_t>(name.size()), false, open + 2, close - 1,
                 false);
    found.open = open;
    found.close = close;
    found.name = Big5Cut(name.c_str(), kMaxName);
    if (!found.name.empty()) return true;
    open = close + 1;
  }
  return false;
}

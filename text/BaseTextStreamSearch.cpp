// Find and replace in a text stream: a Big5/ASCII text matched against the word codes.
#include <algorithm>
#include <vector>

#include "base/Big5View.h"
#include "base/DoubleListNode.h"
#include "base/ObjectArray.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

/// The word codes a search text stands for. The view ends at the terminating zero even
/// where a lead byte precedes it, and a byte that starts no character matches no word.
std::vector<int> SearchCodes(const char* text) {
  std::vector<int> codes;
  for (const Big5Char character : Big5View(text)) {
    if (character.IsDoubleByte()) {
      codes.push_back(character.code);
    } else if (character.code == '\n') {
      codes.push_back(BaseWord::kLineEnd);
    } else if (character.code < 0x80) {
      codes.push_back(character.code);
    }
  }
  return codes;
}

int Folded(int code, bool matchCase) {
  if (!matchCase && code >= 'a' && code <= 'z') return code - 'a' + 'A';
  return code;
}

}  // namespace

bool BaseTextStream::Find(const char* text, std::int32_t& first, std::int32_t& last, bool backward,
                          bool matchCase, std::int32_t start, std::int32_t limit) {
  if (GetCount() == 0) return false;
  std::vector<int> codes = SearchCodes(text);
  if (codes.empty()) {
    first = start;
    last = start - 1;
    return true;
  }
  for (int& code : codes) code = Folded(code, matchCase);
  limit = std::clamp(limit, 0, GetCount() - 1);
  start = std::clamp(start, 0, GetCount() - 1);
  const auto n = static_cast<std::int32_t>(codes.size());
  // Forward a match ends at limit at the latest, backward at the start position.
  const std::int32_t end = backward ? start : limit;
  const auto matchesAt = [&](std::int32_t i) {
    std::int32_t k = 1;
    while (k < n && Folded(GetWord(i + k)->GetCode(), matchCase) == codes[k]) ++k;
    return k == n;
  };
  std::int32_t found = -1;
  if (backward) {
    for (std::int32_t i = start; i >= limit && found < 0; --i) {
      if (i + n - 1 <= end && Folded(GetWord(i)->GetCode(), matchCase) == codes[0] && matchesAt(i))
        found = i;
    }
  } else {
    for (std::int32_t i = start; found < 0; ++i) {
      i = NextWithCode(codes[0], matchCase, i, end - n + 1);
      if (i < 0) break;
      if (matchesAt(i)) found = i;
    }
  }
  if (found < 0) return false;
  first = found;
  last = found + n - 1;
  return true;
}

std::int32_t BaseTextStream::NextWithCode(int code, bool matchCase, std::int32_t from,
                                          std::int32_t limit) {
  if (from > limit) return -1;
  // The words are walked chunk by chunk: a look-up for every position was most of the time
  // of a search through a long text that does not hold the pattern.
  std::int32_t offset = from;
  for (DoubleListNode* node = LocateChunk(offset); node != nullptr;
       node = node->NextNode(), offset = 0) {
    const ObjectArray* chunk = ChunkOf(node);
    for (; offset < chunk->GetCount(); ++offset, ++from) {
      if (from > limit) return -1;
      if (Folded(static_cast<const BaseWord*>(chunk->At(offset))->GetCode(), matchCase) == code)
        return from;
    }
  }
  return -1;
}

bool BaseTextStream::FindWithFlags(const char* text, SearchFlags flags, std::int32_t& position,
                                   std::int32_t& matchEnd) {
  if (SearchCodes(text).empty() || GetCount() == 0) return false;
  std::int32_t rangeStart = 0;
  std::int32_t rangeEnd = GetCount() - 1;
  if ((flags & SEARCH_IN_BLOCK) != 0) {
    if (!hasSelection) return false;
    rangeStart = std::clamp(selStart, 0, GetCount() - 1);
    rangeEnd = std::clamp(selEnd, rangeStart, GetCount() - 1);
  }
  const bool backward = (flags & SEARCH_BACKWARD) != 0;
  std::int32_t start = std::clamp(position, rangeStart, rangeEnd);
  if ((flags & SEARCH_FROM_START) != 0) start = backward ? rangeEnd : rangeStart;
  const std::int32_t limit = backward ? rangeStart : rangeEnd;
  std::int32_t first = 0;
  std::int32_t last = 0;
  if (!Find(text, first, last, backward, (flags & SEARCH_IGNORE_CASE) == 0, start, limit))
    return false;
  position = first;
  matchEnd = last;
  return true;
}

bool BaseTextStream::ReplaceText(std::int32_t& first, std::int32_t& last, const char* text) {
  if (last < first) last = first - 1;
  int chineseFont = 0, englishFont = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t color = 0, backColor = 0;
  GetDefaultFormat(chineseFont, englishFont, size, scale, style, direction, color, backColor);
  // The new words take the format of the last replaced word and the font of the last
  // double-byte one.
  int newChineseFont = chineseFont, newSize = size, newScale = scale, newStyle = style;
  int newDirection = direction, blockAttr = 0, shade = 0;
  std::uint32_t newColor = color, shadeColor = BaseWord::kNoShadeColor;
  const std::int32_t end = std::min(last, GetCount() - 1);
  for (std::int32_t i = std::max(first, 0); i <= end; ++i) {
    const BaseWord& word = *GetWord(i);
    if (word.GetCode() >= BaseWord::kFirstDoubleByte) newChineseFont = word.GetFont();
    if (i < end) continue;
    newSize = word.GetSize();
    newScale = word.GetScale();
    newStyle = word.GetStyle();
    newDirection = word.GetDirection();
    newColor = word.GetColor();
    blockAttr = word.GetBlockAttr();
    shade = word.GetShade();
    shadeColor = word.GetShadeColor();
  }
  SetDefaultFormat(newChineseFont, englishFont, newSize, newScale, newStyle, newDirection,
                   newColor);
  const std::int32_t before = GetCount();
  const bool inserted = InsertText(text, last + 1, false, 0, blockAttr, shade, shadeColor);
  SetDefaultFormat(chineseFont, englishFont, size, scale, style, direction, color);
  // A failed insertion has taken back its words; the old ones stay.
  if (!inserted) return false;
  const std::int32_t added = GetCount() - before;
  DeleteRange(first, last);
  last = first + added - 1;
  return true;
}

// Find and replace in a text stream: a Big5/ASCII text matched against the word codes.
#include <algorithm>
#include <bitset>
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

std::vector<bool> BaseTextStream::FindEach(std::initializer_list<const char*> texts, bool matchCase,
                                           std::int32_t start, std::int32_t limit) {
  std::vector<bool> found(texts.size(), false);
  if (GetCount() == 0) return found;
  std::vector<std::vector<int>> patterns;
  std::size_t open = 0;  // patterns still unmatched
  // The codes that end a pattern: any other word ends no match, and costs one look-up.
  std::bitset<0x10000> endings;
  std::size_t ring = 1;
  for (const char* text : texts) {
    std::vector<int> codes = text != nullptr ? SearchCodes(text) : std::vector<int>{};
    for (int& code : codes) code = Folded(code, matchCase);
    // An empty text is found at once, as Find finds it.
    if (text != nullptr && codes.empty()) found[patterns.size()] = true;
    if (!codes.empty()) {
      ++open;
      endings.set(static_cast<std::size_t>(codes.back()) & 0xFFFF);
    }
    while (ring < codes.size()) ring *= 2;
    patterns.push_back(std::move(codes));
  }
  limit = std::clamp(limit, 0, GetCount() - 1);
  start = std::clamp(start, 0, GetCount() - 1);
  // The codes of the last words walked (a power of two of them, at least the longest
  // pattern): a match ends at the word just walked, between start and limit as Find's do.
  std::vector<int> recent(ring, 0);
  const std::size_t mask = ring - 1;
  std::int32_t walked = 0;
  std::int32_t offset = start;
  for (DoubleListNode* node = LocateChunk(offset); node != nullptr && open > 0;
       node = node->NextNode(), offset = 0) {
    const ObjectArray* chunk = ChunkOf(node);
    for (; offset < chunk->GetCount() && open > 0; ++offset) {
      if (start + walked > limit) return found;
      const int code =
          Folded(static_cast<const BaseWord*>(chunk->At(offset))->GetCode(), matchCase);
      recent[static_cast<std::size_t>(walked) & mask] = code;
      ++walked;
      if (!endings.test(static_cast<std::size_t>(code) & 0xFFFF)) continue;
      for (std::size_t k = 0; k < patterns.size(); ++k) {
        const std::vector<int>& codes = patterns[k];
        const auto n = static_cast<std::int32_t>(codes.size());
        if (found[k] || n == 0 || walked < n || codes.back() != code) continue;
        std::int32_t t = 1;
        while (t < n && recent[static_cast<std::size_t>(walked - 1 - t) & mask] ==
                            codes[static_cast<std::size_t>(n - 1 - t)])
          ++t;
        if (t == n) {
          found[k] = true;
          --open;
        }
      }
    }
  }
  return found;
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

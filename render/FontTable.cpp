// One font table: name-ordered insertion, look-ups by part of a name, measured widths.
#include "render/FontTable.h"

#include <cstring>

#include "base/StringUtil.h"

const char* FontTable::Name(int index) const {
  return IsValid(index) ? entries[index].faceName : "";
}

std::uint8_t FontTable::Ratio(int index) const {
  return IsValid(index) && index < static_cast<int>(ratios.size()) ? ratios[index] : 64;
}

void FontTable::Clear() {
  entries.clear();
  ratios.clear();
  widths.clear();
}

void FontTable::Reserve(int count) {
  if (count <= 0) return;
  entries.reserve(static_cast<std::size_t>(count));
  ratios.reserve(static_cast<std::size_t>(count));
  widths.reserve(static_cast<std::size_t>(count));
}

int FontTable::Insert(const FontEntry& entry, std::uint8_t ratio) {
  int at = 0;
  while (at < Count() && StrCompare(entries[at].faceName, entry.faceName) <= 0) ++at;
  entries.insert(entries.begin() + at, entry);
  ratios.insert(ratios.begin() + at, ratio);
  widths.insert(widths.begin() + at, nullptr);
  return at;
}

bool FontTable::Holds(int index, const char* text, const char* without) const {
  const char* name = entries[index].faceName;
  if (!FindTextNoCase(name, text, nullptr)) return false;
  return without == nullptr || !FindTextNoCase(name, without, nullptr);
}

int FontTable::FindFirst(const char* text, const char* without) const {
  for (int i = 0; i < Count(); ++i) {
    if (Holds(i, text, without)) return i;
  }
  return -1;
}

int FontTable::FindLast(const char* text, const char* without) const {
  for (int i = Count() - 1; i >= 0; --i) {
    if (Holds(i, text, without)) return i;
  }
  return -1;
}

int FontTable::FindSameName(const FontEntry& like) const {
  int found = -1;
  for (int i = 0; i < Count(); ++i) {
    const FontEntry& entry = entries[i];
    if (std::strcmp(entry.faceName, like.faceName) != 0) continue;
    if (entry.charSet == like.charSet && entry.family == like.family && entry.pitch == like.pitch) {
      return i;
    }
    found = i;
  }
  return found;
}

const FontTable::Widths* FontTable::GetWidths(int index) const {
  return IsValid(index) ? widths[index].get() : nullptr;
}

void FontTable::SetWidths(int index, const Widths& measured) {
  if (IsValid(index)) widths[index] = std::make_unique<Widths>(measured);
}

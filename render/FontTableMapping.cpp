// Mapping stored font entries to local fonts: by name, then by the weight-and-style keyword
// of a Chinese name or the kind of a Western one, then the default.
#include "render/FontTableMapping.h"

#include <cstring>
#include <string>

#include "base/StringUtil.h"
#include "render/FontTables.h"

namespace {

constexpr const char* kStems[] = {"細", "中", "粗", "特", "超", ""};
constexpr const char* kStyles[] = {"明", "楷", "隸", "黑", "圓", "行書", "仿宋",
                                   "宋", "篆", "藝", "碑", "報", "亭"};
constexpr const char* kWesternKinds[] = {"Times", "Arial", "Courier"};
constexpr const char* kUserCharacters = "外字";

// The first weight-and-style keyword the name holds, stems in the outer loop; empty when
// none.
std::string ChineseKeyword(const char* name) {
  for (const char* stem : kStems) {
    for (const char* style : kStyles) {
      const std::string keyword = std::string(stem) + style;
      if (FindTextNoCase(name, keyword.c_str(), nullptr)) return keyword;
    }
  }
  return {};
}

int MapChinese(const FontTable& table, const FontEntry& stored, int fallback) {
  const int same = table.FindSameName(stored);
  if (same >= 0) return same;
  const std::string keyword = ChineseKeyword(stored.faceName);
  if (keyword.empty()) return fallback;
  const int whole = table.FindFirst(keyword.c_str(), kUserCharacters);
  if (whole >= 0) return whole;
  // A keyword with a weight stem falls back to its style alone (the two bytes of the stem
  // left off), taking the last face that has it.
  if (keyword.size() > 3) {
    const int style = table.FindLast(keyword.c_str() + 2, kUserCharacters);
    if (style >= 0) return style;
  }
  return fallback;
}

int MapWestern(const FontTable& table, const FontEntry& stored, int fallback) {
  const int same = table.FindSameName(stored);
  if (same >= 0) return same;
  for (const char* kind : kWesternKinds) {
    if (!FindTextNoCase(stored.faceName, kind, nullptr)) continue;
    const int found = table.FindFirst(kind);
    return found >= 0 ? found : fallback;
  }
  return fallback;
}

// The default of an empty table is 0 and of any other one lies in it.
int SafeDefault(const FontTable& table, int index) { return table.IsValid(index) ? index : 0; }

}  // namespace

void MapChineseFontTable(int count, const FontEntry* entries, int* indices) {
  const FontTables& tables = GetFontTables();
  const int fallback = SafeDefault(tables.chinese, tables.defaultChinese);
  for (int i = 0; i < count; ++i) indices[i] = MapChinese(tables.chinese, entries[i], fallback);
}

void MapFontTable(int count, const FontEntry* entries, int* indices) {
  const FontTables& tables = GetFontTables();
  const int fallback = SafeDefault(tables.allFonts, tables.defaultEnglish);
  for (int i = 0; i < count; ++i) indices[i] = MapWestern(tables.allFonts, entries[i], fallback);
}

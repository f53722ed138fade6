// Stored font indexes mapped to the program's font tables.
#include "text/TextReadContext.h"

#include "render/FontTables.h"

namespace {

int MapFont(int font, int count, const std::uint32_t* map, int fallback) {
  if (font < 0 || font >= count) return fallback;
  return static_cast<int>(map[font] & 0xFFFF);
}

}  // namespace

int TextReadContext::MapEnglishFont(int font) const {
  return MapFont(font, englishFontCount, englishFontMap, GetDefaultEnglishFont());
}

int TextReadContext::MapChineseFont(int font) const {
  return MapFont(font, chineseFontCount, chineseFontMap, GetDefaultChineseFont());
}

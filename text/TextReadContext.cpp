// Stored font indexes mapped to the program's font tables.
#include "text/TextReadContext.h"

#include "render/FontTables.h"

// The default font is asked for only when a stored index is outside the map: a document's
// words are mapped one by one.
int TextReadContext::MapEnglishFont(int font) const {
  if (font < 0 || font >= englishFontCount) return GetDefaultEnglishFont();
  return static_cast<int>(englishFontMap[font] & 0xFFFF);
}

int TextReadContext::MapChineseFont(int font) const {
  if (font < 0 || font >= chineseFontCount) return GetDefaultChineseFont();
  return static_cast<int>(chineseFontMap[font] & 0xFFFF);
}

/*
 * Carries font indexes from one machine to another. The local font tables are written ahead of a
 * file's records, and on loading the stored entries become two arrays that give a local index for
 * each stored one. Read has to succeed before MapChinese, MapEnglish or SetInto give useful
 * answers. SetInto lends pointers into this object, so it must outlive the context's use of them
 * and not be read into again meanwhile.
 */
#include "text/StoredFontTables.h"

#include "base/BaseFileIO.h"
#include "render/FontEntry.h"
#include "render/FontTableMapping.h"
#include "render/FontTables.h"
#include "text/TextReadContext.h"

namespace {

using MapTable = void (*)(int, const FontEntry*, int*);

/// `count` entries read and mapped; false when the stream cannot hold them.
bool ReadTable(BaseFileIO& stream, int count, MapTable map, std::vector<std::uint32_t>& out) {
  out.clear();
  // Checked before the allocation, so a damaged count cannot ask for a huge array: with 100 bytes
  // left and 32-byte entries, at most 3 pass.
  if (count < 0 || count > stream.GetRemaining() / FontEntry::kSize) return false;
  std::vector<FontEntry> entries(static_cast<std::size_t>(count));
  for (FontEntry& entry : entries) {
    if (!entry.Read(stream)) return false;
  }
  std::vector<int> indices(entries.size(), 0);
  if (count > 0) map(count, entries.data(), indices.data());
  out.assign(indices.begin(), indices.end());
  return true;
}

bool WriteTable(BaseFileIO& stream, int count, const FontEntry* entries) {
  for (int i = 0; i < count; ++i) {
    if (!entries[i].Write(stream)) return false;
  }
  return true;
}

int MapIndex(const std::vector<std::uint32_t>& map, int index, int fallback) {
  if (index < 0 || index >= static_cast<int>(map.size())) return fallback;
  // The local index is in the low 16 bits: an entry of 0x00010005 gives 5.
  return static_cast<int>(map[static_cast<std::size_t>(index)] & 0xFFFF);
}

// Where a table is empty the context still needs a map, or it would take indexes as stored.
const std::uint32_t kEmptyMap = 0;

const std::uint32_t* MapData(const std::vector<std::uint32_t>& map) {
  // The count handed over with this stays 0, so the context's range check picks the default font
  // before the entry is read.
  return map.empty() ? &kEmptyMap : map.data();
}

}  // namespace

bool StoredFontTables::WriteLocal(BaseFileIO& stream) {
  const int chineseCount = GetChineseFontCount();
  const int allCount = GetFontCount();
  return stream.WriteShort(static_cast<std::int16_t>(chineseCount)) &&
         stream.WriteShort(static_cast<std::int16_t>(allCount)) &&
         WriteTable(stream, chineseCount, GetChineseFontTable()) &&
         WriteTable(stream, allCount, GetFontTable());
}

bool StoredFontTables::Read(BaseFileIO& stream) {
  chinese.clear();
  english.clear();
  if (stream.GetRemaining() < 4) return false;
  const int chineseCount = stream.ReadShort();
  const int allCount = stream.ReadShort();
  // The order matches WriteLocal. When the second table fails, the Chinese map stays filled, so
  // the result must be checked before mapping.
  return ReadTable(stream, chineseCount, MapChineseFontTable, chinese) &&
         ReadTable(stream, allCount, MapFontTable, english);
}

int StoredFontTables::MapChinese(int index) const {
  return MapIndex(chinese, index, GetDefaultChineseFont());
}

int StoredFontTables::MapEnglish(int index) const {
  return MapIndex(english, index, GetDefaultEnglishFont());
}

void StoredFontTables::SetInto(TextReadContext& context) const {
  context.chineseFontCount = static_cast<int>(chinese.size());
  context.chineseFontMap = MapData(chinese);
  context.englishFontCount = static_cast<int>(english.size());
  context.englishFontMap = MapData(english);
}

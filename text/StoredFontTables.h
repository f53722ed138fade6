// The two font tables that the template and editor-default files store before their records
// (counts, then 32-byte entries), mapped to this machine's fonts as they are read.
#pragma once

#include <cstdint>
#include <vector>

class BaseFileIO;
struct TextReadContext;

class StoredFontTables {
 public:
  /// Writes this machine's tables: the Chinese count, the all-fonts count, then the entries.
  [[nodiscard]] static bool WriteLocal(BaseFileIO& stream);

  /// Reads the counts and the tables and maps them to local fonts. False (nothing posted)
  /// when a count is negative or more than the bytes left can hold, or a read falls short.
  [[nodiscard]] bool Read(BaseFileIO& stream);

  /// A stored index as ours; outside its table, the default Chinese or English font.
  int MapChinese(int index) const;
  int MapEnglish(int index) const;
  /// Gives the context both maps (an empty table still maps, every index to the default).
  void SetInto(TextReadContext& context) const;

 private:
  std::vector<std::uint32_t> chinese;
  std::vector<std::uint32_t> english;
};

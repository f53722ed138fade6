// The compression presets.
#include "dialogs/Compression.h"

#include <algorithm>

namespace {

// Maps a compression value to a list entry and back by arithmetic on rows: entry 0 is
// uncompressed, 1 to 5 are tall, and 6 to 10 repeat those percentages with the flat bit.
constexpr const char* kEntryTexts[kCompressionPresetCount + 1] = {
    "不長平", "長一", "長二", "長三", "長四", "長五",
    "平一",   "平二", "平三", "平四", "平五", "自定長平",
};

constexpr int kTallRows = 5;

}  // namespace

const char* CompressionEntryText(int entry) {
  return entry >= 0 && entry <= kCustomCompressionEntry ? kEntryTexts[entry] : "";
}

int CompressionOfEntry(int entry, int openedWith) {
  if (entry == 0) return kUncompressed;
  if (entry >= 1 && entry <= kTallRows) return kUncompressed - 10 * entry;
  // Entry 7 gives 128 + 150 - 70 = 208, which is the flat bit with 80 percent.
  if (entry > kTallRows && entry < kCompressionPresetCount) return kFlatBit + 150 - 10 * entry;
  return openedWith;
}

int CompressionRow(int percent) { return std::min((105 - percent) / 10, kTallRows); }

int CompressionPresetEntry(int percent, bool flat) {
  const int row = CompressionRow(percent);
  // 96 falls in row 0 but is 4 away from 100, so it gives -1; 40 is capped to row 5 and fails as
  // well.
  if (row < 0 || 100 - percent != 10 * row) return -1;
  return flat && row != 0 ? row + kTallRows : row;
}

int CompressionFormatEntry(int value) {
  const int percent = value & kPercentMask;
  if (percent < 50 || percent > 100 || percent % 10 != 0) return kCustomCompressionEntry;
  const int row = (105 - percent) / 10;
  return row != 0 && (value & kFlatBit) != 0 ? row + kTallRows : row;
}

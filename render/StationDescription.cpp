// Reading a station's description file, every count and offset bounded by the file.
#include "render/StationDescription.h"

#include <cstdint>

#include "base/BaseFileIO.h"
#include "platform/Big5.h"
#include "render/StationFonts.h"
#include "render/StationPrinters.h"

namespace {

constexpr std::int64_t kHeaderBytes = 8;
constexpr std::int64_t kEnglishEntryBytes = 95;
/// From A: where the model name starts, and the end of the bin papers.
constexpr std::int64_t kNamesAt = 6;
constexpr std::int64_t kBlockEnd = 83;
constexpr int kModelBytes = 40;
constexpr int kDisplayBytes = 16;
constexpr int kPaperSlots = 9;
constexpr int kBinSlots = 4;
/// The finest resolution taken: the job writer draws bitmaps at the station's resolution.
constexpr int kMaxDpi = 4800;

/// A name field: up to its first zero or control byte (a control byte could not be written
/// back into a settings file), never ending in half a character.
std::string ReadName(BaseFileIO& stream, int bytes) {
  char field[kModelBytes] = {};
  if (stream.Read(field, bytes) != bytes) return {};
  int length = 0;
  while (length < bytes && static_cast<unsigned char>(field[length]) >= 0x20) ++length;
  const std::string_view text(field, static_cast<std::size_t>(length));
  return std::string(text.substr(0, platform::Big5CutLength(text, text.size())));
}

void ReadCodes(BaseFileIO& stream, int count, std::vector<std::int16_t>& codes, bool fragments) {
  for (int i = 0; i < count; ++i) {
    const std::int16_t code = stream.ReadShort();
    // A code is a position in the font-name fragment list; any other is no font.
    if (fragments && (code < 0 || code >= StationFontCount())) continue;
    codes.push_back(code);
  }
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

/// Whether the model name starts with a resolution "<w>x<h>," whose "x" is at `xAt` and
/// comma at `commaAt`, followed by at least one more byte after the blank.
bool HasResolution(const std::string& model, std::size_t xAt, std::size_t commaAt) {
  if (model.size() <= commaAt + 2 || model[xAt] != 'x' || model[commaAt] != ',') return false;
  // All ASCII up to the cut, so that the "x" is no trail byte and the cut no half character.
  for (std::size_t i = 0; i <= commaAt + 1; ++i)
    if (static_cast<unsigned char>(model[i]) >= 0x80) return false;
  return true;
}

}  // namespace

std::string StationDescription::ListedName() const {
  if (!displayName.empty()) return displayName;
  // "600x600, name" or "1200x1200, name": the name after the resolution.
  if (HasResolution(modelName, 3, 7)) return modelName.substr(9);
  if (HasResolution(modelName, 4, 9)) return modelName.substr(11);
  return modelName;
}

bool ReadStationDescription(BaseFileIO& stream, StationDescription& out) {
  const std::int64_t size = stream.GetSize();
  if (size < kHeaderBytes || stream.Seek(0, 0) != 0) return false;
  const std::int64_t blockAt = static_cast<std::int64_t>(stream.ReadLong());
  const int chinese = stream.ReadShort();
  const int english = stream.ReadShort();
  if (chinese < 0 || english < 0) return false;
  const std::int64_t codesAt = kHeaderBytes + kEnglishEntryBytes * english;
  if (codesAt + 2 * (chinese + english) > size) return false;
  if (blockAt + kNamesAt < 0 || blockAt + kBlockEnd > size) return false;

  StationRecord& record = out.record;
  record.chineseCodes.clear();
  record.englishCodes.clear();
  if (stream.Seek(static_cast<std::int32_t>(codesAt), 0) != codesAt) return false;
  ReadCodes(stream, chinese, record.chineseCodes, true);
  ReadCodes(stream, english, record.englishCodes, false);

  if (stream.Seek(static_cast<std::int32_t>(blockAt + kNamesAt), 0) != blockAt + kNamesAt)
    return false;
  out.modelName = ReadName(stream, kModelBytes);
  out.displayName = ReadName(stream, kDisplayBytes);
  record.dpiX = stream.ReadShort();
  record.dpiY = stream.ReadShort();
  if (!InRange(record.dpiX, 1, kMaxDpi) || !InRange(record.dpiY, 1, kMaxDpi)) return false;

  const int paperCount = stream.ReadShort();
  unsigned char papers[kPaperSlots] = {};
  if (stream.Read(papers, kPaperSlots) != kPaperSlots) return false;
  if (!InRange(paperCount, 1, kPaperSlots)) return false;
  record.papers.clear();
  for (int i = 0; i < paperCount; ++i) {
    if (papers[i] >= kStationBuiltinPaperCount) return false;
    record.papers.push_back(papers[i]);
  }

  const int binCount = stream.ReadShort();
  unsigned char bins[kBinSlots] = {};
  if (stream.Read(bins, kBinSlots) != kBinSlots) return false;
  if (!InRange(binCount, 1, kBinSlots)) return false;
  out.binPapers.clear();
  for (int i = 0; i < binCount; ++i)
    out.binPapers.push_back(bins[i] < kStationBuiltinPaperCount ? bins[i] : -1);
  return true;
}

// The graph-file element: geometry, the records read from files and documents, the element
// record written in the layout of a document's version, and copies.
#include "render/ZVFile.h"

#include <new>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/File.h"
#include "render/FontAttr.h"
#include "render/FontTableMapping.h"
#include "render/FontTables.h"
#include "render/ZVRecord.h"
#include "render/ZVRecordReader.h"

namespace {

/// The local indexes that the stored table maps to, as 32-bit map entries.
template <typename MapTable>
std::vector<std::uint32_t> MapTableOf(const std::vector<FontEntry>& entries, MapTable map) {
  std::vector<int> indices(entries.size(), 0);
  if (!entries.empty()) map(static_cast<int>(entries.size()), entries.data(), indices.data());
  return std::vector<std::uint32_t>(indices.begin(), indices.end());
}

/// A stored index through a map; outside the stored table, the default font of the table.
int MapIndex(int index, int count, const std::uint32_t* map, int fallback) {
  if (index < 0 || index >= count) return fallback;
  return static_cast<int>(map[index] & 0xFFFF);
}

/// A file stream that closes on every path out.
class ClosingFile {
 public:
  explicit ClosingFile(const char* path) : file(path) {}
  ~ClosingFile() {
    if (open) static_cast<void>(file.Close());
  }
  bool Open() { return open = file.Open("r"); }
  File& Get() { return file; }

 private:
  File file;
  bool open = false;
};

}  // namespace

ZVFile::~ZVFile() { Clear(); }

void ZVFile::Clear() { body.FreeBlocks(); }

void ZVFile::SetPosition(int newX, int newY) {
  x = static_cast<std::int16_t>(newX);
  y = static_cast<std::int16_t>(newY);
}

void ZVFile::GetPosition(int& outX, int& outY) const {
  outX = x;
  outY = y;
}

void ZVFile::SetSize(int newWidth, int newHeight) {
  width = static_cast<std::int16_t>(newWidth);
  height = static_cast<std::int16_t>(newHeight);
}

void ZVFile::GetSize(int& outWidth, int& outHeight) const {
  outWidth = width;
  outHeight = height;
}

void ZVFile::ResetSize() {
  width = naturalWidth;
  height = naturalHeight;
}

void ZVFile::SetOrigin(int newX, int newY) {
  originX = static_cast<std::int16_t>(newX);
  originY = static_cast<std::int16_t>(newY);
}

void ZVFile::GetOrigin(int& outX, int& outY) const {
  outX = originX;
  outY = originY;
}

void ZVFile::SetNaturalSize(int newWidth, int newHeight) {
  naturalWidth = static_cast<std::int16_t>(newWidth);
  naturalHeight = static_cast<std::int16_t>(newHeight);
}

void ZVFile::GetNaturalSize(int& outWidth, int& outHeight) const {
  outWidth = naturalWidth;
  outHeight = naturalHeight;
}

void ZVFile::GetRect(int& x1, int& y1, int& x2, int& y2) const {
  x1 = x;
  y1 = y;
  x2 = x + width;
  y2 = y + height;
}

bool ZVFile::IsInside(int left, int top, int right, int bottom) const {
  int x1, y1, x2, y2;
  GetRect(x1, y1, x2, y2);
  return x1 >= left && y1 >= top && x2 <= right && y2 <= bottom;
}

void ZVFile::Move(int dx, int dy) { SetPosition(x + dx, y + dy); }

void ZVFile::SetOpaque(bool flag) {
  flags = static_cast<std::uint8_t>(flag ? flags | kOpaque : flags & ~kOpaque);
}

bool ZVFile::Load(const char* path) { return ReadFileAt(path, false); }

bool ZVFile::LoadOld(const char* path) { return ReadFileAt(path, true); }

bool ZVFile::ReadFileAt(const char* path, bool old) {
  ClosingFile file(path);
  if (!file.Open()) return false;
  if (!old) return Read(file.Get(), true);
  ZVRecordReader reader(file.Get());
  if (!reader.ReadSignature()) return false;
  if (reader.GetVersion() != zvrecord::kOldVersion) {
    PostError(ERR_BAD_FORMAT, GraphFileTypeName());
    return false;
  }
  return ConvertOld(file.Get(), false);
}

bool ZVFile::Read(BaseFileIO& stream, bool mapFonts) {
  ZVRecordReader reader(stream);
  if (!reader.ReadSignature()) return false;
  if (reader.GetVersion() == zvrecord::kOldVersion) return ConvertOld(stream, true);
  if (!reader.ReadBoxAndFonts()) return false;
  int boxX, boxY, boxWidth, boxHeight;
  reader.GetBox(boxX, boxY, boxWidth, boxHeight);
  SetNaturalSize(boxWidth, boxHeight);
  ResetSize();
  SetOrigin(boxX, boxY);
  SetPosition(boxX, boxY);

  const std::vector<FontEntry>& chinese = reader.GetChineseFonts();
  const std::vector<FontEntry>& all = reader.GetAllFonts();
  std::vector<std::uint32_t> chineseMap;
  std::vector<std::uint32_t> allMap;
  if (mapFonts) {
    chineseMap = MapTableOf(chinese, MapChineseFontTable);
    allMap = MapTableOf(all, MapFontTable);
  }
  // An empty stored table is still a map: every index in it becomes the default font.
  static const std::uint32_t kEmptyMap = 0;
  auto given = [&](const std::vector<std::uint32_t>& map) {
    return !mapFonts ? nullptr : map.empty() ? &kEmptyMap : map.data();
  };
  return LoadRecords(stream, stream.GetRemaining(), static_cast<int>(chinese.size()),
                     given(chineseMap), static_cast<int>(all.size()), given(allMap),
                     reader.GetVersion(), true);
}

bool ZVFile::FailRecords() {
  Clear();
  if (!HasError()) PostError(ERR_BAD_DATA, GraphFileTypeName());
  return false;
}

bool ZVFile::LoadRecords(BaseFileIO& stream, std::int32_t bytes, int chineseCount,
                         const std::uint32_t* chineseMap, int allCount, const std::uint32_t* allMap,
                         int version, bool indexFlag) {
  Clear();
  if (!body.Open("c")) return FailRecords();
  ZVRecordReader reader(stream);
  reader.SetVersion(version);
  reader.SetLimit(bytes);
  const bool mapped = chineseMap != nullptr && allMap != nullptr;
  constexpr int kTenth = FontAttr::kCount;
  while (reader.Next()) {
    if (reader.Opcode() == zvrecord::kFont) {
      const int stored = reader.Arg(FontAttr::kFontIndex);
      reader.SetArg(kTenth, indexFlag ? -1 : stored);
      if (mapped) {
        const bool half = (reader.Arg(FontAttr::kDirection) & FontAttr::kHalfWidth) != 0;
        reader.SetArg(FontAttr::kFontIndex,
                      half ? MapIndex(stored, allCount, allMap, GetDefaultEnglishFont())
                           : MapIndex(stored, chineseCount, chineseMap, GetDefaultChineseFont()));
      }
    }
    const int count =
        reader.Opcode() == zvrecord::kFont ? kTenth + 1 : ZVRecordArgCount(reader.Opcode());
    if (!reader.Write(body, count)) return FailRecords();
  }
  if (!reader.Ended() || !reader.Write(body, 0) || !body.Close()) return FailRecords();
  return true;
}

int ZVFile::BodyVersion(int documentVersion) {
  if (documentVersion <= 257) return 336;
  if (documentVersion == 258) return 352;
  return zvrecord::kVersion;
}

bool ZVFile::ReadGeometry(BaseFileIO& stream, int documentVersion, int* extra) {
  const bool withExtra = documentVersion == 256;
  if (stream.GetRemaining() < 2 * (9 + (withExtra ? 1 : 0)) + 4) {
    PostError(ERR_BAD_DATA, GraphFileTypeName());
    return false;
  }
  std::int16_t values[8];
  for (std::int16_t& value : values) value = stream.ReadShort();
  originX = values[0];
  originY = values[1];
  naturalWidth = values[2];
  naturalHeight = values[3];
  x = values[4];
  y = values[5];
  width = values[6];
  height = values[7];
  SetOpaque((stream.ReadShort() & kOpaque) != 0);
  const int extraValue = withExtra ? stream.ReadShort() : 0;
  if (extra != nullptr) *extra = extraValue;
  return true;
}

bool ZVFile::ReadFromDocument(BaseFileIO& stream, int chineseCount, const std::uint32_t* chineseMap,
                              int allCount, const std::uint32_t* allMap, int documentVersion,
                              bool indexFlag, int* extra) {
  if (!ReadGeometry(stream, documentVersion, extra)) return false;
  const std::int32_t bytes = stream.ReadLong();
  return LoadRecords(stream, bytes, chineseCount, chineseMap, allCount, allMap,
                     BodyVersion(documentVersion), indexFlag);
}

bool ZVFile::WriteGeometry(BaseFileIO& stream, int documentVersion) {
  const std::int16_t values[] = {
      0, originX, originY, naturalWidth, naturalHeight,
      x, y,       width,   height,       static_cast<std::int16_t>(flags & kOpaque)};
  for (std::int16_t value : values) {
    if (!stream.WriteShort(value)) return false;
  }
  // The extra value of the oldest layout is written as 0, so that the record reads back.
  return documentVersion != 256 || stream.WriteShort(0);
}

// Walks the body record by record in the target layout: measuring or writing each record.
bool ZVFile::WriteBody(BaseFileIO* out, int version, std::int32_t& size) {
  if (body.GetSize() == 0 || !body.Open("r")) return false;
  ZVRecordReader reader(body);
  reader.SetVersion(zvrecord::kVersion);
  reader.SetBodyLayout(true);
  bool written = true;
  while (written) {
    const bool record = reader.Next();
    if (!record && !reader.Ended()) break;
    const int count = record ? ZVRecordArgCount(reader.Opcode(), version) : 0;
    size += reader.RecordSize(count);
    written = out == nullptr || reader.Write(*out, count);
    if (!record) break;
  }
  static_cast<void>(body.Close());
  return written && reader.Ended();
}

bool ZVFile::WriteToDocument(BaseFileIO& stream, int documentVersion) {
  const int version = BodyVersion(documentVersion);
  std::int32_t size = 0;
  // An element without records would write a record that cannot be read back.
  if (!WriteBody(nullptr, version, size)) {
    if (!HasError()) PostError(ERR_BAD_DATA, GraphFileTypeName());
    return false;
  }
  std::int32_t written = 0;
  return WriteGeometry(stream, documentVersion) && stream.WriteLong(size) &&
         WriteBody(&stream, version, written);
}

bool ZVFile::CopyFrom(const ZVFile& other) {
  if (&other == this) return true;
  x = other.x;
  y = other.y;
  width = other.width;
  height = other.height;
  originX = other.originX;
  originY = other.originY;
  naturalWidth = other.naturalWidth;
  naturalHeight = other.naturalHeight;
  SetOpaque(other.IsOpaque());
  const std::int32_t size = other.body.GetSize();
  if (size == 0) return true;
  if (!other.body.Open("r")) return false;
  Clear();
  bool copied = body.Open("c");
  char piece[1024];
  for (std::int32_t left = size; copied && left > 0; left -= 1024) {
    const std::int32_t n = left < 1024 ? left : 1024;
    copied = other.body.Read(piece, n) == n && body.Write(piece, n);
  }
  static_cast<void>(other.body.Close());
  copied = body.Close() && copied;
  if (!copied) Clear();
  return copied;
}

// The organisation-code database: lookups through the two hash-bucket tables of the index,
// each bounded by the record count, and the build that replaces both files together.
#include "exchange/LtdIDDatabase.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/StringExtras.h"

namespace {

constexpr const char* kDatabaseTitle = "機關代碼資料庫";
constexpr std::int32_t kNameBucketsAt = 2;
constexpr std::int32_t kNameListAt = 516;
constexpr std::int32_t kProgressLines = 11200;  // the line count the percentage runs to

// A line of the source however long, its line end removed; false at the end.
bool ReadWholeLine(File& source, std::string& line) {
  line.clear();
  char piece[256];
  bool any = false;
  while (source.ReadLine(piece, sizeof piece, false)) {
    any = true;
    line += piece;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      break;
    }
  }
  return any;
}

// The 67 bytes of a source line: 17 bytes of code, blank-padded, and the name cut at 50
// bytes on a character boundary, zero-filled.
std::string MakeRecord(const std::string& line) {
  std::string record(LtdIDDatabase::kRecordSize, '\0');
  const std::size_t codeLength = std::min<std::size_t>(line.size(), LtdIDDatabase::kCodeSize);
  std::fill_n(record.begin(), LtdIDDatabase::kCodeSize, ' ');
  record.replace(0, codeLength, line, 0, codeLength);
  if (line.size() > codeLength) {
    const std::string_view name = std::string_view(line).substr(codeLength);
    const std::size_t nameLength = Big5View(name).CutLength(LtdIDDatabase::kNameSize);
    record.replace(LtdIDDatabase::kCodeSize, nameLength, name.substr(0, nameLength));
  }
  return record;
}

// The stored name of a record: up to its first zero, or all 50 bytes.
std::string_view StoredName(const char* record) {
  const char* name = record + LtdIDDatabase::kCodeSize;
  const void* zero = std::memchr(name, 0, LtdIDDatabase::kNameSize);
  return {name, zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - name)
                                : static_cast<std::size_t>(LtdIDDatabase::kNameSize)};
}

// One index table: the bucket starts, N, and the record numbers grouped by bucket in record
// order.
struct HashTable {
  std::array<std::int16_t, LtdIDDatabase::kBuckets> starts{};
  std::vector<std::int16_t> list;
};

HashTable MakeTable(const std::vector<std::uint8_t>& hashes) {
  HashTable table;
  std::array<std::int32_t, LtdIDDatabase::kBuckets> next{};
  for (std::uint8_t hash : hashes) ++next[hash];
  std::int32_t start = 0;
  for (int bucket = 0; bucket < LtdIDDatabase::kBuckets; ++bucket) {
    const std::int32_t size = next[bucket];
    table.starts[bucket] = static_cast<std::int16_t>(start);
    next[bucket] = start;
    start += size;
  }
  table.list.resize(hashes.size());
  for (std::size_t number = 0; number < hashes.size(); ++number) {
    table.list[next[hashes[number]]++] = static_cast<std::int16_t>(number);
  }
  return table;
}

bool WriteTable(BaseFileIO& stream, const HashTable& table) {
  bool written = true;
  for (std::int16_t start : table.starts) written = written && stream.WriteShort(start);
  written = written && stream.WriteShort(static_cast<std::int16_t>(table.list.size()));
  for (std::int16_t number : table.list) written = written && stream.WriteShort(number);
  return written;
}

}  // namespace

LtdIDDatabase::LtdIDDatabase(const char* directory) { Open(directory); }

LtdIDDatabase::~LtdIDDatabase() { Close(); }

void LtdIDDatabase::Open(const char* directory) {
  Close();
  char path[PathSize];
  // A path too long to hold names some other file: such a database is simply not found.
  recordFile.SetName(JoinPath(OrEmpty(directory), "porgan.db", path) ? path : "");
  indexFile.SetName(JoinPath(OrEmpty(directory), "porgan.idx", path) ? path : "");
}

void LtdIDDatabase::Close() {
  static_cast<void>(recordFile.Close());
  static_cast<void>(indexFile.Close());
  checked = false;
}

bool LtdIDDatabase::Delete() {
  Close();
  const bool records = RemoveFile(recordFile.GetName(), true);
  const bool index = RemoveFile(indexFile.GetName(), true);
  return records && index;
}

bool LtdIDDatabase::Exists() const {
  return FileExists(recordFile.GetName()) && FileExists(indexFile.GetName());
}

bool LtdIDDatabase::IsValid() { return Check(); }

bool LtdIDDatabase::Invalidate() {
  static_cast<void>(recordFile.Close());
  static_cast<void>(indexFile.Close());
  invalid = true;
  count = 0;
  PostError(ERR_BAD_DATA, kDatabaseTitle);
  return false;
}

bool LtdIDDatabase::Check() {
  if (checked) return !invalid;
  Close();
  checked = true;
  invalid = false;
  count = 0;
  if (!Exists() || !recordFile.Open("r") || !indexFile.Open("r")) return Invalidate();
  const std::int32_t recordBytes = recordFile.GetSize();
  const std::int32_t records = indexFile.ReadShort();
  if (records <= 0 || recordBytes % kRecordSize != 0 || recordBytes / kRecordSize != records ||
      indexFile.GetSize() != records * 4 + 1030) {
    return Invalidate();
  }
  count = records;
  return true;
}

bool LtdIDDatabase::ReadRecord(std::int32_t number, char* record) {
  if (number < 0 || number >= count) return Invalidate();
  return recordFile.Seek(number * kRecordSize, 0) == number * kRecordSize &&
         recordFile.Read(record, kRecordSize) == kRecordSize;
}

// Bucket `hash` of the table whose starts are at `bucketsAt`: its list entries from `start`
// up to `end`, both within the count.
bool LtdIDDatabase::ReadBucket(std::int32_t bucketsAt, std::uint8_t hash, std::int32_t& start,
                               std::int32_t& end) {
  if (indexFile.Seek(bucketsAt + 2 * hash, 0) < 0) return false;
  start = indexFile.ReadShort();
  end = indexFile.ReadShort();
  if (start < 0 || start > end || end > count) return Invalidate();
  return true;
}

bool LtdIDDatabase::ReadEntry(std::int32_t listAt, std::int32_t entry, std::int32_t& number) {
  if (indexFile.Seek(listAt + 2 * entry, 0) < 0) return false;
  number = indexFile.ReadShort();
  return true;
}

std::uint8_t LtdIDDatabase::NameHash(const char* name, std::size_t length) {
  unsigned sum = 0;
  for (std::size_t i = 0; i < length; ++i) sum += static_cast<unsigned char>(name[i]);
  return static_cast<std::uint8_t>(sum);
}

// The value of the leading digits as atol reads them (blanks, a sign, digits), kept modulo
// 256 since only the low 8 bits count, plus the tenth byte.
std::uint8_t LtdIDDatabase::CodeHash(const char* code) {
  const char* p = code;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  unsigned value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) value = value * 10 + static_cast<unsigned>(*p - '0');
  if (negative) value = 0u - value;
  const std::size_t length = std::strlen(code);
  const unsigned tenth = length > 9 ? static_cast<unsigned char>(code[9]) : 0;
  return static_cast<std::uint8_t>(value + tenth);
}

bool LtdIDDatabase::FindCodeByName(const char* name, char* code) {
  std::memcpy(code, "          ", 11);
  const std::string_view wanted = OrEmpty(name);
  std::int32_t start = 0;
  std::int32_t end = 0;
  if (!Check() || !ReadBucket(kNameBucketsAt, NameHash(wanted.data(), wanted.size()), start, end)) {
    return false;
  }
  char record[kRecordSize];
  for (std::int32_t entry = start; entry < end; ++entry) {
    std::int32_t number = 0;
    if (!ReadEntry(kNameListAt, entry, number) || !ReadRecord(number, record)) return false;
    if (StoredName(record) != wanted) continue;
    std::memcpy(code, record, kCodeSize);
    code[kCodeSize] = '\0';
    for (int i = kCodeSize - 1; i >= 1; --i) {
      if (code[i] == ' ') code[i] = '\0';
    }
    return true;
  }
  return false;
}

bool LtdIDDatabase::FindNameByCode(const char* code, char* name) {
  name[0] = '\0';
  char padded[kCodeSize + 1];
  std::memset(padded, ' ', kCodeSize);
  padded[kCodeSize] = '\0';
  const char* given = OrEmpty(code);
  std::memcpy(padded, given, strnlen(given, kCodeSize));
  std::int32_t start = 0;
  std::int32_t end = 0;
  if (!Check()) return false;
  const std::int32_t codeBucketsAt = kNameListAt + 2 * count;
  const std::int32_t codeListAt = codeBucketsAt + 2 * kBuckets + 2;
  if (!ReadBucket(codeBucketsAt, CodeHash(padded), start, end)) return false;
  char record[kRecordSize];
  for (std::int32_t entry = start; entry < end; ++entry) {
    std::int32_t number = 0;
    if (!ReadEntry(codeListAt, entry, number) || !ReadRecord(number, record)) return false;
    if (std::memcmp(record, padded, kCodeSize) != 0) continue;
    const std::string_view stored = StoredName(record);
    std::memcpy(name, stored.data(), stored.size());
    name[stored.size()] = '\0';
    return true;
  }
  return false;
}

int LtdIDDatabase::GetCount() { return Check() ? count : 0; }

bool LtdIDDatabase::GetRecord(int index, char* record) {
  if (!Check() || index < 0 || index >= count) return false;
  if (!ReadRecord(index, record)) return false;
  record[kRecordSize] = '\0';
  return true;
}

bool LtdIDDatabase::Build(const char* sourcePath, const Progress& progress, const bool* cancel) {
  Close();
  File source(sourcePath);
  if (!source.Open("r")) return false;
  std::string records;
  std::vector<std::uint8_t> nameHashes;
  std::vector<std::uint8_t> codeHashes;
  std::string line;
  bool cancelled = false;
  while (nameHashes.size() < kMaxRecords && ReadWholeLine(source, line)) {
    const std::string record = MakeRecord(line);
    // Counted and placed by the name as stored, so that every bucket gets what it counts.
    const std::string_view name = StoredName(record.data());
    nameHashes.push_back(NameHash(name.data(), name.size()));
    codeHashes.push_back(CodeHash(record.substr(0, kCodeSize).c_str()));
    records += record;
    const int lines = static_cast<int>(nameHashes.size());
    if (progress) progress(std::min(98, lines * 98 / kProgressLines));
    if (cancel != nullptr && *cancel) {
      cancelled = true;
      break;
    }
  }
  if (!source.Close() || nameHashes.empty() || cancelled) return false;

  const HashTable byName = MakeTable(nameHashes);
  const HashTable byCode = MakeTable(codeHashes);
  const auto n = static_cast<std::uint16_t>(nameHashes.size());
  // The index goes in place last, after the records: both are written in full beside the
  // old files before either is renamed over its old file.
  return ReplaceFileContents(indexFile.GetName(), [&](BaseFileIO& stream) {
    bool written = stream.WriteUShort(n) && WriteTable(stream, byName);
    if (progress) progress(99);
    written = written && WriteTable(stream, byCode);
    if (progress) progress(100);
    return written && ReplaceFileContents(recordFile.GetName(), records);
  });
}

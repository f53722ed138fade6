// The organisation-code lookups over corrupt database files. Half the inputs are cut to the
// sizes that pass the consistency check (a count of 1 to 40 and the matching file sizes), so
// that the bucket starts, list entries and records themselves are garbage: no lookup may
// read outside the files.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exchange/LtdIDDatabase.h"
#include "fuzz/FuzzScratch.h"

namespace {

bool WriteBytes(const std::string& path, const std::string& bytes) {
  const int handle = platform::OpenFile(path, platform::kOpenCreate);
  if (handle < 0) return false;
  const auto length = static_cast<std::int64_t>(bytes.size());
  const bool written = platform::WriteFile(handle, bytes.data(), length) == length;
  return platform::CloseFile(handle) && written;
}

// `n` bytes of the input, repeated as needed.
std::string Cycled(const std::uint8_t* data, std::size_t size, std::size_t from, std::size_t n) {
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(data[(from + i) % size]);
  return bytes;
}

// The index file beside the scratch record file goes before the scratch directory does.
struct IndexFile {
  std::string path;
  ~IndexFile() { static_cast<void>(platform::DeleteFile(path)); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("porgan", "", "porgan.db");
  static const IndexFile index{scratch.directory + "/porgan.idx"};
  if (size < 3 || scratch.path.empty()) return 0;
  std::string records;
  std::string table;
  if (data[0] & 1) {
    const std::size_t count = 1 + data[1] % 40;
    table = Cycled(data, size, 2, count * 4 + 1030);
    table[0] = static_cast<char>(count);
    table[1] = 0;
    records = Cycled(data, size, 2 + data[2], count * LtdIDDatabase::kRecordSize);
  } else {
    const std::size_t split = 2 + (size - 2) * data[1] / 256;
    records.assign(reinterpret_cast<const char*>(data) + 2, split - 2);
    table.assign(reinterpret_cast<const char*>(data) + split, size - split);
  }
  if (!WriteBytes(scratch.path, records) || !WriteBytes(index.path, table)) return 0;

  LtdIDDatabase database(scratch.directory.c_str());
  char record[LtdIDDatabase::kRecordSize + 1];
  char code[LtdIDDatabase::kCodeSize + 1];
  char name[LtdIDDatabase::kNameSize + 1];
  for (int i = 0; i < database.GetCount() && database.GetRecord(i, record); ++i) {
    static_cast<void>(database.FindCodeByName(record + LtdIDDatabase::kCodeSize, code));
    record[LtdIDDatabase::kCodeSize] = '\0';
    static_cast<void>(database.FindNameByCode(record, name));
  }
  static_cast<void>(database.FindCodeByName("", code));
  static_cast<void>(database.FindNameByCode("", name));
  return 0;
}

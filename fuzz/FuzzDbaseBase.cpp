// Reads every record of a dBase III table made of arbitrary bytes: the header's counts and
// lengths may not lead a read outside the file or the record buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/DbaseBase.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("dbase", ".dbf");
  if (!scratch.Fill(data, size)) return 0;
  DbaseBase table;
  table.SetFileName(scratch.path.c_str());
  if (!table.Open()) return 0;
  const std::int64_t last =
      table.GetHeaderLength() +
      static_cast<std::int64_t>(table.GetRecordCount()) * table.GetRecordLength();
  if (last > static_cast<std::int64_t>(size)) std::abort();  // a record past the file's end
  for (std::int32_t n = 1; n <= table.GetRecordCount(); ++n) {
    std::string record;
    if (!table.GoRecord(n) || !table.ReadRecord(record)) std::abort();
  }
  table.Close();
  return 0;
}

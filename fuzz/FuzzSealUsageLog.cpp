// Runs the seal usage log's reader over arbitrary bytes as the log: the header check, the
// count bounded by the entries the file holds, every entry and its viewer line, marking one
// deleted and back, and adding to the change count.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzScratch.h"
#include "users/SealUsageLogFile.h"
#include "users/SealUsageRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("zveleic", ".cfg");
  if (!scratch.Fill(data, size)) return 0;
  SealUsageLogFile log;
  if (!log.Open(scratch.path, SealUsageLogFile::Locking::Count)) return 0;
  const std::int32_t count = log.GetCount();
  SealUsageRecord record;
  for (std::int32_t n = 0; n < count; ++n) {
    if (log.ReadRecord(n, record)) static_cast<void>(record.Line(n));
  }
  if (count > 0 && log.SetDeleted(count - 1, true))
    static_cast<void>(log.SetDeleted(count - 1, false));
  static_cast<void>(log.AddChanges(1));
  log.Close();
  return 0;
}

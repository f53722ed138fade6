// The shared seal usage log, <system>/data/zveleic.cfg, opened for shared unbuffered reading
// and writing: the header with the count and the change count, the entries after it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/File.h"

class BaseFileIO;
struct SealUsageRecord;

namespace userdb {
class CountLock;
}

class SealUsageLogFile {
 public:
  static constexpr std::int32_t kCountAt = 93;
  static constexpr std::int32_t kChangesAt = 97;
  static constexpr std::int32_t kRecordsAt = 101;

  SealUsageLogFile();
  ~SealUsageLogFile();
  SealUsageLogFile(const SealUsageLogFile&) = delete;
  SealUsageLogFile& operator=(const SealUsageLogFile&) = delete;

  /// A new log's header (no entries, no changes) and the 20 zero bytes a new log ends with.
  [[nodiscard]] static bool WriteHeader(BaseFileIO& stream);

  enum class Locking : bool { None, Count };
  /// Opens the log ("rwns"); false when it is missing or not a log. With Locking::Count
  /// holds the count's range lock until Close, on the file that is at the path once the
  /// lock is held (a compaction elsewhere may have renamed a new log into its place).
  [[nodiscard]] bool Open(const std::string& path, Locking locking);
  /// Releases the lock and closes; false when a write failed.
  bool Close();
  bool IsOpen() const { return open; }

  /// The count, bounded by the entries the file holds.
  std::int32_t GetCount();
  [[nodiscard]] bool SetCount(std::int32_t count);
  [[nodiscard]] bool ReadRecord(std::int32_t number, SealUsageRecord& record);
  [[nodiscard]] bool WriteRecord(std::int32_t number, const SealUsageRecord& record);
  /// Marks the entry deleted or normal again.
  [[nodiscard]] bool SetDeleted(std::int32_t number, bool deleted);
  /// Adds to the change count, under the count's lock when none is held.
  [[nodiscard]] bool AddChanges(std::int32_t changes);
  std::int32_t GetChanges();
  /// Every byte of the log, through this handle (which others' share modes let through).
  [[nodiscard]] bool ReadAll(std::string& bytes);

 private:
  [[nodiscard]] bool OpenOnce(const std::string& path, Locking locking, bool& replaced);
  std::int32_t ReadLongAt(std::int32_t offset);
  [[nodiscard]] bool WriteLongAt(std::int32_t offset, std::int32_t value);

  File file;
  std::unique_ptr<userdb::CountLock> lock;
  bool open = false;
};

// The log's header and entries by offset. The count is read, changed and written back only
// while its range lock is held, so that two workstations never fill the same slot.
#include "users/SealUsageLogFile.h"

#include <cstring>

#include "platform/FileStamp.h"
#include "users/CountLock.h"
#include "users/SealUsageRecord.h"

namespace {

// The eleven magic bytes contain zeros, so writing and checking go by sizeof and memcmp; a string
// comparison would stop at the first zero.
constexpr char kMagic[11] = {'Z', 'A', 'V', 'O', 'N', 0, 'E', 'L', 'E', 'C', 0};
constexpr std::int16_t kVersion = 256;
// These zeros lie where entry 0 will go. A new log is 101 + 20 = 121 bytes, and 20 / 200 is 0, so
// GetCount still finds no entry in it.
constexpr std::int32_t kNewLogTail = 20;
/// A compaction renaming a new log in place between our open and our lock is rare; the
/// same twice in a row means something else goes on.
constexpr int kOpenAttempts = 3;

// Device and inode together identify the file itself, so a new file renamed over the same path
// compares as different.
bool SameFile(const platform::FileStamp& a, const platform::FileStamp& b) {
  return a.device == b.device && a.inode == b.inode;
}

}  // namespace

SealUsageLogFile::SealUsageLogFile() = default;

SealUsageLogFile::~SealUsageLogFile() { Close(); }

// The field sizes must add up to the offsets in the header file: 11 + 2 + 80 = 93 for the count,
// 97 for the change count, 101 for entry 0.
bool SealUsageLogFile::WriteHeader(BaseFileIO& stream) {
  const char zeros[80] = {};
  return stream.Write(kMagic, sizeof kMagic) && stream.WriteShort(kVersion) &&
         stream.Write(zeros, sizeof zeros) && stream.WriteLong(0) && stream.WriteLong(0) &&
         stream.Write(zeros, kNewLogTail);
}

bool SealUsageLogFile::Open(const std::string& path, Locking locking) {
  Close();
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    bool replaced = false;
    if (OpenOnce(path, locking, replaced)) return true;
    // Only a replaced file is worth another try; a missing file, a wrong magic or a lock not
    // obtained ends the loop at once.
    if (!replaced) return false;
  }
  return false;
}

bool SealUsageLogFile::OpenOnce(const std::string& path, Locking locking, bool& replaced) {
  // Stamped before the open, so that a rename at any moment up to the lock shows as a difference
  // from the second stamp.
  platform::FileStamp before;
  if (!platform::GetFileStamp(path, before)) return false;
  file.SetName(path.c_str());
  if (!file.Open("rwns")) return false;
  char magic[sizeof kMagic];
  open = file.Read(magic, sizeof magic) == sizeof magic &&
         std::memcmp(magic, kMagic, sizeof magic) == 0 && file.GetSize() >= kRecordsAt;
  if (open && locking == Locking::Count) {
    // The lock belongs to the file this handle opened, not to the path. If the path now names
    // another file, entries written here would go into the log that was replaced, so the attempt
    // is given up.
    lock = std::make_unique<userdb::CountLock>(file, kCountAt);
    platform::FileStamp after;
    replaced = lock->Held() && platform::GetFileStamp(path, after) && !SameFile(before, after);
    open = lock->Held() && !replaced;
  }
  if (!open) Close();
  return open;
}

bool SealUsageLogFile::Close() {
  // The lock was made on this file, so it is released while the file is still open.
  lock.reset();
  open = false;
  return file.Close();
}

std::int32_t SealUsageLogFile::ReadLongAt(std::int32_t offset) {
  return file.Seek(offset, 0) == offset ? file.ReadLong() : 0;
}

bool SealUsageLogFile::WriteLongAt(std::int32_t offset, std::int32_t value) {
  return file.Seek(offset, 0) == offset && file.WriteLong(value);
}

std::int32_t SealUsageLogFile::GetCount() {
  const std::int32_t stored = ReadLongAt(kCountAt);
  // Division drops a partly written entry: with 750 bytes, (750 - 101) / 200 gives 3, and a stored
  // count of 5 is reported as 3. Open has refused files under 101 bytes, so the size is not
  // negative here.
  const std::int32_t held = (file.GetSize() - kRecordsAt) / SealUsageRecord::kSize;
  return stored < 0 ? 0 : stored > held ? held : stored;
}

bool SealUsageLogFile::SetCount(std::int32_t count) { return WriteLongAt(kCountAt, count); }

std::int32_t SealUsageLogFile::GetChanges() { return ReadLongAt(kChangesAt); }

bool SealUsageLogFile::ReadRecord(std::int32_t number, SealUsageRecord& record) {
  // Computed in 64 bits because offsets are 32-bit: entry 10737418 would start at 2147483701, past
  // INT32_MAX, and is refused instead of wrapping.
  const std::int64_t at = kRecordsAt + std::int64_t{number} * SealUsageRecord::kSize;
  return number >= 0 && at <= INT32_MAX && file.Seek(static_cast<std::int32_t>(at), 0) == at &&
         record.Read(file);
}

bool SealUsageLogFile::WriteRecord(std::int32_t number, const SealUsageRecord& record) {
  // Unlike ReadRecord, the end of the entry must fit as well, so the file cannot grow past what a
  // 32-bit offset reaches.
  const std::int64_t at = kRecordsAt + std::int64_t{number} * SealUsageRecord::kSize;
  return number >= 0 && at + SealUsageRecord::kSize <= INT32_MAX &&
         file.Seek(static_cast<std::int32_t>(at), 0) == at && record.Write(file);
}

bool SealUsageLogFile::SetDeleted(std::int32_t number, bool deleted) {
  if (number < 0 || number >= GetCount()) return false;
  // The number is below GetCount, which is bounded by the file's size, so this product fits in 32
  // bits. The deleted flag is the entry's first byte; nothing else in the entry is touched.
  const std::int32_t at = kRecordsAt + number * SealUsageRecord::kSize;
  return file.Seek(at, 0) == at && file.WriteChar(deleted ? 1 : 0);
}

bool SealUsageLogFile::AddChanges(std::int32_t changes) {
  // Declared outside the if so that a lock taken here lasts over both the read and the write
  // below; otherwise two workstations could add to the same old value and one change would be
  // lost.
  std::unique_ptr<userdb::CountLock> held;
  if (!lock) {
    held = std::make_unique<userdb::CountLock>(file, kCountAt);
    if (!held->Held()) return false;
  }
  return WriteLongAt(kChangesAt, GetChanges() + changes);
}

bool SealUsageLogFile::ReadAll(std::string& bytes) {
  const std::int32_t size = file.GetSize();
  if (size < 0 || file.Seek(0, 0) != 0) return false;
  bytes.resize(static_cast<std::size_t>(size));
  return file.Read(bytes.data(), size) == size;
}

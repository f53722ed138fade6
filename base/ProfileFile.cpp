// Profile files: reading one value through the kept parsed files, and setting keys by
// replacing the file with its new text.
#include "base/ProfileFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/ProfileFileEdit.h"
#include "base/ProfileFileValues.h"
#include "base/ProfileLine.h"
#include "base/ProfileLineReader.h"
#include "base/ReplaceFileContents.h"
#include "base/StringExtras.h"
#include "platform/FileLock.h"
#include "platform/FileStamp.h"
#include "platform/StateReset.h"

namespace {

// How long a writer waits for another program's write of the same file; a write takes
// milliseconds, so running out means the other program is stuck.
constexpr std::uint32_t kLockWait = 5000;

// The parsed files that ReadProfileString keeps, each while its stamp stays the same: a
// program reads a few profile files, many values each.
constexpr std::size_t kKeptFiles = 4;

struct KeptFile {
  std::string path;
  platform::FileStamp stamp;
  std::unique_ptr<const ProfileFileValues> values;
};

std::vector<KeptFile> gKept;  // the most recently used first

void ForgetKeptFiles() { gKept.clear(); }

[[maybe_unused]] const bool kProfileFileResetRegistered =
    platform::RegisterStateReset("profile file cache", &ForgetKeptFiles);

// The kept file of that path with that stamp, moved to the front; null when there is none.
const ProfileFileValues* FindKept(std::string_view path, const platform::FileStamp& stamp) {
  for (std::size_t i = 0; i < gKept.size(); ++i) {
    if (gKept[i].path != path) continue;
    if (gKept[i].stamp != stamp) return nullptr;
    std::rotate(gKept.begin(), gKept.begin() + static_cast<std::ptrdiff_t>(i),
                gKept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    return gKept.front().values.get();
  }
  return nullptr;
}

const ProfileFileValues* Keep(std::string_view path, const platform::FileStamp& stamp,
                              std::unique_ptr<const ProfileFileValues> values) {
  std::erase_if(gKept, [&](const KeptFile& kept) { return kept.path == path; });
  if (gKept.size() >= kKeptFiles) gKept.pop_back();
  gKept.insert(gKept.begin(), KeptFile{std::string(path), stamp, std::move(values)});
  return gKept.front().values.get();
}

// The values of the file as it is now; null when it exists but cannot be read. A kept file
// serves only while the file has the stamp it had before it was read, and the file is still
// opened and closed at every call, so that another program's denial of reading is seen as
// on a read. A file changed in the last few seconds is read at every call (IsStampSettled).
const ProfileFileValues* CurrentValues(const char* path,
                                       std::unique_ptr<const ProfileFileValues>& unkept) {
  if (path == nullptr) return nullptr;
  platform::FileStamp stamp;
  const bool stamped = platform::GetFileStamp(path, stamp);
  if (stamped) {
    if (const ProfileFileValues* kept = FindKept(path, stamp)) {
      File file(path);
      return file.Open("rn") && file.Close() ? kept : nullptr;
    }
  }
  ProfileLineReader reader;
  if (!reader.ReadFile(path)) return nullptr;
  auto values = std::make_unique<const ProfileFileValues>(std::move(reader));
  if (stamped && platform::IsStampSettled(stamp)) return Keep(path, stamp, std::move(values));
  unkept = std::move(values);
  return unkept.get();
}

bool IsWritable(const ProfileEntry& entry) {
  return ProfileLine::IsWritable(entry.section, entry.key, entry.value);
}

}  // namespace

int ReadProfileString(const char* section, const char* key, const char* defaultValue, char* out,
                      int size, const char* path) {
  if (out == nullptr || size < 1) return 0;
  std::string_view value = OrEmpty(defaultValue);
  std::unique_ptr<const ProfileFileValues> unkept;
  if (section != nullptr && key != nullptr) {
    if (const ProfileFileValues* values = CurrentValues(path, unkept)) {
      if (const auto found = values->Find(section, key)) value = *found;
    }
  }
  const std::size_t length = Big5View(value).CutLength(static_cast<std::size_t>(size - 1));
  std::memcpy(out, value.data(), length);
  out[length] = '\0';
  return static_cast<int>(length);
}

bool WriteProfileString(const char* section, const char* key, const char* value, const char* path) {
  if (section == nullptr || key == nullptr) return false;
  return WriteProfileStrings({{section, key, OrEmpty(value)}}, path);
}

bool WriteProfileStrings(const std::vector<ProfileEntry>& entries, const char* path) {
  if (path == nullptr) return false;
  for (const ProfileEntry& entry : entries) {
    if (!IsWritable(entry)) return false;
  }
  // Held from the read to the rename: two programs writing at once would each write back
  // the file as it was before the other's change.
  platform::FileLock lock;
  if (!lock.Lock(path, kLockWait)) {
    PostError(ERR_WRITE, path);
    return false;
  }
  ProfileLineReader reader;
  if (!reader.ReadFile(path)) return false;
  ProfileFileEdit edit(reader);
  for (const ProfileEntry& entry : entries) edit.Set(entry);
  const std::string after = edit.Text();
  return after == reader.Bytes() || ReplaceFileContents(path, after);
}

// A file manager without its window: construction, settings, directories and the button
// states.
#include "shell/FileManagerCore.h"

#include <algorithm>
#include <utility>

#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/SelectionFileOps.h"
#include "base/Settings.h"
#include "base/StringUtil.h"

namespace {

// Builds a file manager's state from its kind, its directory lists and the stored settings, and
// works out when backup and undelete are possible. The setters for the internal-name mode and the
// undelete count store their value at once, under the keys the constructor reads. The directory
// lists and the undelete count held here decide the button states.
constexpr char kSelectFile[] = "SelectFile";
constexpr char kUseInternalName[] = "UseInternalName";
constexpr char kUndeleteFileNo[] = "UndeleteFileNo";

std::string Absolute(const char* list) {
  char out[PathSize];
  AbsoluteDirectoryList(list != nullptr ? list : "", out);
  return out;
}

}  // namespace

// The texts of kind are copied, so it need not outlive the call. Its extension may be null, but
// name, undeleteSection and copyWord go straight into strings and must not be.
FileManagerCore::FileManagerCore(const char* directories, const char* backupDirectories,
                                 const char* userCode, const ManagedKind& kind,
                                 std::unique_ptr<ManagedFile> scratch)
    : directories(Absolute(directories)),
      backupDirectories(Absolute(backupDirectories)),
      userCode(userCode != nullptr ? userCode : ""),
      kindName(kind.name),
      undeleteSection(kind.undeleteSection),
      copyWord(kind.copyWord),
      scratch(std::move(scratch)) {
  char lower[PathSize];
  StrCopyBounded(kind.extension != nullptr ? kind.extension : "", lower, 10);
  StrLower(lower);
  this->extension = lower;
  pattern = "*." + this->extension;
  keywords.SetAddMode(StringList::ADD_SORTED);
  bool use = true;
  GetSettingBool(kSelectFile, kUseInternalName, use);
  useInternalName = use;
  std::int16_t count = 1;
  GetSettingInt(undeleteSection.c_str(), kUndeleteFileNo, count);
  // A stored value out of range is pulled in: 25 becomes 10, and -3 becomes 0, which turns
  // CanUndelete off.
  undeleteCount = std::clamp<int>(count, 0, kMaxUndelete);
}

FileManagerCore::~FileManagerCore() = default;

bool FileManagerCore::SetDirectories(const char* list) {
  // The check comes before the assignment, so a refused list leaves the old one in force.
  if (list == nullptr || !DirectoriesExist(list)) return false;
  directories = Absolute(list);
  return true;
}

void FileManagerCore::SetUseInternalName(bool on) {
  useInternalName = on;
  static_cast<void>(SetSettingBool(kSelectFile, kUseInternalName, on));
}

void FileManagerCore::SetUndeleteCount(int count) {
  // Clamping first also keeps the cast to 16 bits below from losing anything.
  undeleteCount = std::clamp(count, 0, kMaxUndelete);
  static_cast<void>(SetSettingInt(undeleteSection.c_str(), kUndeleteFileNo,
                                  static_cast<std::int16_t>(undeleteCount)));
}

bool FileManagerCore::CanBackUp() const {
  return !IsSameDirectory(directories.c_str(), backupDirectories.c_str());
}

bool FileManagerCore::CanUndelete() const {
  char generations[PathSize];
  GenerationPattern(pattern.c_str(), generations);
  // The directories are searched only when generations are kept and GenerationPattern gave a
  // pattern.
  return undeleteCount != 0 && generations[0] != '\0' && FindFile(directories.c_str(), generations);
}

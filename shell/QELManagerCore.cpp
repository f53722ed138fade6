// The document file manager without its window: construction, settings, directories and the
// button states.
#include "shell/QELManagerCore.h"

#include <algorithm>

#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/SelectionFileOps.h"
#include "base/Settings.h"
#include "base/StringUtil.h"
#include "docfile/QELFileData.h"

namespace {

constexpr char kSelectFile[] = "SelectFile";
constexpr char kUseInternalName[] = "UseInternalName";
constexpr char kZvqel[] = "ZVQEL";
constexpr char kUndeleteFileNo[] = "UndeleteFileNo";

std::string Absolute(const char* list) {
  char out[PathSize];
  AbsoluteDirectoryList(list != nullptr ? list : "", out);
  return out;
}

}  // namespace

QELManagerCore::QELManagerCore(const char* directories, const char* backupDirectories,
                               const char* systemPath, const char* userCode, const char* extension)
    : directories(Absolute(directories)),
      backupDirectories(Absolute(backupDirectories)),
      userCode(userCode != nullptr ? userCode : ""),
      scratch(std::make_unique<QELFileData>()) {
  char lower[PathSize];
  StrCopyBounded(extension != nullptr ? extension : "", lower, 10);
  StrLower(lower);
  this->extension = lower;
  pattern = "*." + this->extension;
  scratch->SetSystemPath(systemPath != nullptr ? systemPath : "");
  keywords.SetAddMode(StringList::ADD_SORTED);
  bool use = true;
  GetSettingBool(kSelectFile, kUseInternalName, use);
  useInternalName = use;
  std::int16_t count = 1;
  GetSettingInt(kZvqel, kUndeleteFileNo, count);
  undeleteCount = std::clamp<int>(count, 0, kMaxUndelete);
}

QELManagerCore::~QELManagerCore() = default;

const char* QELManagerCore::GetKindName() const { return extension == "nod" ? "樣版" : "文卷"; }

bool QELManagerCore::SetDirectories(const char* list) {
  if (list == nullptr || !DirectoriesExist(list)) return false;
  directories = Absolute(list);
  return true;
}

void QELManagerCore::SetUseInternalName(bool on) {
  useInternalName = on;
  static_cast<void>(SetSettingBool(kSelectFile, kUseInternalName, on));
}

void QELManagerCore::SetUndeleteCount(int count) {
  undeleteCount = std::clamp(count, 0, kMaxUndelete);
  static_cast<void>(
      SetSettingInt(kZvqel, kUndeleteFileNo, static_cast<std::int16_t>(undeleteCount)));
}

bool QELManagerCore::CanBackUp() const {
  return !IsSameDirectory(directories.c_str(), backupDirectories.c_str());
}

bool QELManagerCore::CanUndelete() const {
  char generations[PathSize];
  GenerationPattern(pattern.c_str(), generations);
  return undeleteCount != 0 && generations[0] != '\0' && FindFile(directories.c_str(), generations);
}

// The server lock file and the server version file.
#include "shell/ServerUpkeep.h"

#include <cstring>
#include <string_view>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ProgramVersion.h"
#include "base/ReplaceFileContents.h"
#include "base/Settings.h"
#include "base/StringExtras.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "shell/ReadSystemPath.h"
#include "shell/VersionText.h"

namespace {

constexpr char kLockFile[] = "zvclose.@@@";
// The file's mark, its terminator counted: 12 bytes, then 5 of version text.
constexpr char kVersionMark[] = "ZAVON ZVQEL";
constexpr std::size_t kMarkBytes = sizeof kVersionMark;
constexpr std::size_t kVersionBytes = 5;

std::string InServerDirectory(const char* name) { return JoinedPath(ServerDirectory(), name); }

// The first `n` bytes of the file, fewer when it is shorter; empty when it does not open.
std::string FilePrefix(const std::string& path, std::size_t n) {
  const int handle = platform::OpenFile(path, platform::kOpenRead | platform::kOpenShared);
  if (handle < 0) return {};
  std::string bytes(n, '\0');
  const std::int64_t got = platform::ReadFile(handle, bytes.data(), static_cast<std::int64_t>(n));
  static_cast<void>(platform::CloseFile(handle));
  bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return bytes;
}

}  // namespace

std::string ServerDirectory() {
  std::string path = ReadSystemPath("");
  if (!path.empty()) return path;
  char last[PathSize];
  if (GetSetting("ZVQEL", "LastSystemPath", last, PathSize)) return last;
  return platform::CurrentDirectory();
}

bool IsServerLockPresent() { return FileExists(InServerDirectory(kLockFile).c_str()); }

bool IsServerLocked() {
  if (!IsServerLockPresent()) return false;
  WarningBox(
      "系統管理員正於伺服端進行Zavon公文製作系統主程式更新\n"
      "請稍候再使用本系統。謝謝!");
  return true;
}

void ShowServerClosingNotice() {
  WarningBox(
      "系統管理員將於伺服端進行Zavon公文製作系統主程式更新\n"
      "當您接獲本通知訊息後，\n"
      "系統會於5分鐘後自動離線，\n"
      "請儘速將您的工作存檔，\n"
      "以免資料流失。謝謝!");
}

bool IsServerVersionNewer() {
  const std::string bytes =
      FilePrefix(InServerDirectory(kServerVersionFile), kMarkBytes + kVersionBytes);
  if (bytes.size() < kMarkBytes - 1 || bytes.compare(0, kMarkBytes - 1, kVersionMark) != 0)
    return false;
  // A file cut short names the version it holds; a missing version is version 0.
  const std::string_view version =
      bytes.size() > kMarkBytes ? std::string_view(bytes).substr(kMarkBytes) : std::string_view();
  return IsVersionNewer(version, ProgramVersion);
}

bool WriteServerVersionFile(const char* directory) {
  std::string bytes(kVersionMark, kMarkBytes);
  bytes.append(ProgramVersion, kVersionBytes);
  return ReplaceFileContents(JoinedPath(OrEmpty(directory), kServerVersionFile).c_str(), bytes);
}

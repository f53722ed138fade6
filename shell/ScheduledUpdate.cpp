// Reading the update settings file.
#include "shell/ScheduledUpdate.h"

#include <cstdio>

#include "base/DateTime.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "base/ProfileFile.h"
#include "base/StringExtras.h"
#include "platform/FileSystem.h"
#include "shell/VersionText.h"

namespace {

// Decides from an ini file whether an update program should run now and whether the network holds
// a later version. Both public functions build their own UpdateSettings and stop early when the
// file is missing or its mode is '0'. CheckScheduledUpdate compares dates as text and waits for
// the program it starts; ReadUpdateVersions only reports and starts nothing.
class UpdateSettings {
 public:
  UpdateSettings() : path(JoinWithSlash(platform::WindowsDirectory(), "zvupdata.ini")) {}

  bool Exists() const { return FileExists(path.c_str()); }
  std::string Read(const char* section, const char* key, int size,
                   const char* fallback = nullptr) const {
    std::string value(static_cast<std::size_t>(size), '\0');
    // The buffer is filled in place, then shortened to the returned count, so the text carries no
    // padding.
    value.resize(static_cast<std::size_t>(
        ReadProfileString(section, key, fallback, value.data(), size, path.c_str())));
    return value;
  }
  /// The first character of [HOST] AutoUpdata: '0' never, '2' now, else when due.
  char AutoUpdate() const {
    const std::string value = Read("HOST", "AutoUpdata", 10);
    return value.empty() ? '\0' : value[0];
  }

 private:
  std::string path;
};

// The date as "yyyy/mm/dd", which sorts as the dates do.
std::string SortableDate(int year, int month, int day) {
  char text[48];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", year, month, day);
  return text;
}

}  // namespace

bool CheckScheduledUpdate() {
  const UpdateSettings settings;
  if (!settings.Exists()) return false;
  const char mode = settings.AutoUpdate();
  if (mode == '0') return false;
  int year = 0, month = 0, day = 0;
  ParseDateText(settings.Read("UPDATA", "UpdataTime", PathSize).c_str(), year, month, day);
  const std::string due = SortableDate(year, month, day);
  // The same three variables are used again, so the due text must be built before this call.
  GetDateNow(year, month, day);
  const std::string today = SortableDate(year, month, day);
  const std::string program = settings.Read("SETUP", "UpdataProgram", PathSize);
  if (program.empty() || !FileExists(program.c_str())) return false;
  // The test is strict: a due date of 2024/03/09 runs on 2024/03/10 but not on the 9th itself. An
  // empty mode goes by the date too.
  if (mode != '2' && !(due < today)) return false;
  return RunAndWait(program.c_str(), {"/v"});
}

bool ReadUpdateVersions(std::string& program) {
  const UpdateSettings settings;
  if (!settings.Exists() || settings.AutoUpdate() == '0') return false;
  // An absent Connect reads as "0", so no comparison is made and program stays untouched.
  if (settings.Read("VERSION", "Connect", 10, "0").substr(0, 1) != "1") return false;
  program = settings.Read("SETUP", "UpdataProgram", PathSize);
  return IsVersionNewer(settings.Read("VERSION", "NetVersion", PathSize),
                        settings.Read("VERSION", "NowVersion", PathSize));
}

// The upload log of the integration-interface client: what went to the program and came
// back, with time stamps. It lives in the private temporary directory and only its owner may
// read it.
#include <cstdio>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "dispatch/IntegrationClient.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/StateReset.h"

namespace {

bool gLogEnabled = false;

[[maybe_unused]] const bool kUploadLogResetRegistered =
    platform::RegisterStateReset("upload log", [] { gLogEnabled = false; });

// The log is a side matter: a failure to write it leaves no error for the caller to show.
class QuietErrors {
 public:
  QuietErrors() : pending_(HasError()) {}
  ~QuietErrors() {
    if (!pending_ && HasError()) ClearError();
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  bool pending_;
};

bool LogPath(char* out) { return JoinPath(TempDirectoryInUse().c_str(), "zvupload.log", out); }

// Opens the log for appending; the log goes off when it cannot be opened.
bool OpenForWriting(File& log) {
  char path[PathSize];
  if (!LogPath(path)) return false;
  log.SetName(path);
  return log.Open("rwn") && log.Seek(0, 2) >= 0;
}

}  // namespace

void OpenUploadLog() {
  const QuietErrors quiet;
  gLogEnabled = true;
  char path[PathSize];
  if (!LogPath(path)) {
    gLogEnabled = false;
    return;
  }
  if (!FileExists(path)) {
    File created;
    created.SetName(path);
    gLogEnabled = created.Open("crwn") && created.WriteLine("--- zvupload info ---");
    gLogEnabled = created.Close() && gLogEnabled;
  }
  // The log holds the program's replies: nobody else reads them.
  gLogEnabled = gLogEnabled && platform::SetOwnerOnly(path);
  File check;
  gLogEnabled = gLogEnabled && OpenForWriting(check);
  gLogEnabled = check.Close() && gLogEnabled;
}

void WriteUploadLog(const char* text) {
  if (!gLogEnabled) return;
  const QuietErrors quiet;
  File log;
  if (!OpenForWriting(log)) {
    static_cast<void>(log.Close());
    gLogEnabled = false;
    return;
  }
  const platform::DateTime now = platform::Now();
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d %02d:%02d:%02d ", now.year, now.month, now.day,
                now.hour, now.minute, now.second);
  static_cast<void>(log.WriteLine(stamp) && log.WriteLine(OrEmpty(text)) && log.WriteLine(""));
  static_cast<void>(log.Close());
}

bool IsUploadLogEnabled() { return gLogEnabled; }

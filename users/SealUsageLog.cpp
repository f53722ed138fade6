// The log's life: created once a run, appended under the count's lock, compacted into a work
// file that replaces it in one rename.
#include "users/SealUsageLog.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/StateReset.h"
#include "users/SealUsageLogFile.h"
#include "users/SealUsageRecord.h"

namespace {

struct LogState {
  bool created = false;
  std::string path;
};

LogState& State() {
  static LogState state;
  return state;
}

void ResetLogState() { State() = LogState{}; }

[[maybe_unused]] const bool kSealUsageLogResetRegistered =
    platform::RegisterStateReset("seal usage log", &ResetLogState);

/// The log's path with another extension.
std::string WithExtension(const std::string& path, const char* extension) {
  const std::size_t dot = path.rfind('.');
  return path.substr(0, dot) + "." + extension;
}

bool CreateLogFile(const std::string& path) {
  File file(path.c_str());
  return file.Open("cd") && SealUsageLogFile::WriteHeader(file) && file.Close();
}

/// The work file: a new header, then every entry not deleted, in order.
bool WriteCompacted(SealUsageLogFile& log, const std::string& workPath) {
  File work(workPath.c_str());
  if (!work.Open("rcd") || !SealUsageLogFile::WriteHeader(work)) return false;
  std::int32_t kept = 0;
  const std::int32_t count = log.GetCount();
  SealUsageRecord record;
  for (std::int32_t n = 0; n < count; ++n) {
    if (!log.ReadRecord(n, record)) return false;
    if (record.deleted) continue;
    const std::int32_t at = SealUsageLogFile::kRecordsAt + kept * SealUsageRecord::kSize;
    if (work.Seek(at, 0) != at || !record.Write(work)) return false;
    ++kept;
  }
  return work.Seek(SealUsageLogFile::kCountAt, 0) == SealUsageLogFile::kCountAt &&
         work.WriteLong(kept) && work.Close();
}

}  // namespace

void CreateSealUsageLog(const char* systemPath) {
  LogState& state = State();
  if (state.created) return;
  state.created = true;
  if (!systemPath || !*systemPath || !IsDirectory(systemPath)) return;
  const std::string data = JoinedPath(systemPath, "data");
  if (!MakeDirectory(data.c_str())) {
    ClearError();
    return;
  }
  state.path = JoinedPath(data, "zveleic.cfg");
  if (!FileExists(state.path.c_str()) && !CreateLogFile(state.path)) ClearError();
}

const std::string& GetSealUsageLogPath() { return State().path; }

bool AppendSealUsageLog(std::int16_t kind, const char* documentName, const char* userName) {
  SealUsageLogFile log;
  if (State().path.empty() || !log.Open(State().path, SealUsageLogFile::Locking::Count))
    return false;
  SealUsageRecord record;
  record.kind = kind;
  record.document = documentName ? documentName : "";
  record.user = userName ? userName : "";
  const platform::DateTime now = platform::Now();
  record.stamp = {static_cast<std::int16_t>(now.year),   static_cast<std::int16_t>(now.month),
                  static_cast<std::int16_t>(now.day),    static_cast<std::int16_t>(now.hour),
                  static_cast<std::int16_t>(now.minute), static_cast<std::int16_t>(now.second)};
  const std::int32_t count = log.GetCount();
  const bool written = log.WriteRecord(count, record) && log.SetCount(count + 1);
  return log.Close() && written;
}

void LogSignatureUse(const char* documentName, const char* userName) {
  static_cast<void>(AppendSealUsageLog(SealUsageRecord::kSignature, documentName, userName));
}

void LogSealUse(const char* documentName, const char* userName) {
  static_cast<void>(AppendSealUsageLog(1, documentName, userName));
}

bool CompactSealUsageLog() {
  const std::string& path = State().path;
  SealUsageLogFile log;
  if (path.empty() || !log.Open(path, SealUsageLogFile::Locking::Count)) return false;
  const std::string work = WithExtension(path, "cff");
  if (!WriteCompacted(log, work)) return false;
  // The backup first: the log is replaced only when its old state is kept.
  std::string bytes;
  if (!log.ReadAll(bytes) || !ReplaceFileContents(WithExtension(path, "cf1").c_str(), bytes)) {
    ClearError();
    WarningBox("資料整理有誤，請稍候再執行本功能");
    return false;
  }
  // The lock stays on the old log until the new one is in place; appenders that waited on
  // it find a new file at the path and open again.
  const bool replaced = platform::RenameReplace(work, path);
  log.Close();
  return replaced;
}

// The shared log of every electronic signature and seal placed on a document,
// <system>/data/zveleic.cfg: created at start-up, appended to by the editors, shown and
// compacted by the usage-log viewer.
#pragma once

#include <cstdint>
#include <string>

/// Once a run (later calls return at once): makes the system directory's "data" folder
/// when missing, remembers the log's path and creates a new log when there is none. Failures
/// are silent: there is then no log and appends fail.
void CreateSealUsageLog(const char* systemPath);

/// The path remembered this run; empty before CreateSealUsageLog or when it found no
/// directory.
const std::string& GetSealUsageLogPath();

/// Appends an entry of the kind (0 signature, 1 seal) stamped with the current date and
/// time, holding the count's lock; false when the log cannot be opened or locked.
bool AppendSealUsageLog(std::int16_t kind, const char* documentName, const char* userName);
/// Entries of kind 0 and 1; the callers do not report a failure.
void LogSignatureUse(const char* documentName, const char* userName);
void LogSealUse(const char* documentName, const char* userName);

/// Rewrites the log without its deleted entries, renumbering the others, with the change
/// count 0. Holds the count's lock throughout: a new log is built in the work file (".cff"),
/// the log is copied to the backup (".cf1"), and only then the work file is renamed over the
/// log. When the backup cannot be made, warns "資料整理有誤，請稍候再執行本功能" and leaves
/// the log as it was. False when the log was not replaced.
bool CompactSealUsageLog();

// Keeping a workstation in step with its server: the lock file an administrator places while
// updating the server, and the server's version file.
#pragma once

#include <string>

/// The server's version file, in the server directory.
inline constexpr char kServerVersionFile[] = "zvqelver.cfg";

/// The server directory as the upkeep finds it: [ZVQEL] "SystemPath <version>", else
/// "SystemPath", else "LastSystemPath", else the current directory.
std::string ServerDirectory();

/// Whether <server directory>\zvclose.@@@ exists; no message.
bool IsServerLockPresent();

/// When the lock file exists, tells the user that the server is being updated and answers
/// true.
bool IsServerLocked();

/// Tells the user, once the lock file was seen while the program runs, that it closes in
/// five minutes.
void ShowServerClosingNotice();

/// True when <server directory>\zvqelver.cfg begins with "ZAVON ZVQEL" and its version is
/// later than this program's (IsVersionNewer); a missing or foreign file is not newer.
bool IsServerVersionNewer();

/// Writes <directory>\zvqelver.cfg: "ZAVON ZVQEL", a zero byte and the five bytes of this
/// program's version. A failed write leaves any previous file as it was; false then, with the
/// error posted.
[[nodiscard]] bool WriteServerVersionFile(const char* directory);

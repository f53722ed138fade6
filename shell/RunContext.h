// The state one run of the document program keeps for its whole life: the run record and
// the globals beside it. One context is current; tests replace it or start from a fresh one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ProgramVersion.h"
#include "shell/StaticInfo.h"

/// Caption of the frame and the logo window.
inline constexpr char ProductCaption[] = "Zavon公文製作系統";

class RunContext {
 public:
  StaticInfo info;

  /// The mode the editors get: 0 editing, 1 system management, 2 query only, 3 query and print;
  /// an outside caller's request sets 2 to 9.
  std::int32_t UserRights = 0;
  bool DispatchAllowed = false;  ///< the signed-in user may dispatch documents
  std::string UserDocumentDirectory;
  std::string UserTableDirectory;  ///< papers and forms: the user's, else the system's
  bool OutsideCaller = false;      ///< the run serves an outside caller
  bool AutoSaveRequest = false;    ///< the caller's view saves without asking on close
  bool NoSaveRequest = false;      ///< the caller's view closes without saving
  bool CloseRequested = false;     ///< the caller's last window has gone
  std::string LogoDirectory;       ///< the server directory the logo picture came from
  // --- the converter's variants (batchconv/InitConverterEnvironment.cpp) ---
  /// The XML import splits a contact text ("name：value" pieces) into the fields of those
  /// names; the converter keeps it whole in the mapped field.
  bool SplitXmlContactText = true;
  /// The address-book client may look for (and start) the address-book program; the
  /// converter's fails every request before anything is sent.
  bool AddressBookLinked = true;
  // --- end of the converter's variants ---
};

/// The current run's context (a fresh one until something else is installed).
RunContext& CurrentRun();

/// Makes `run` current and returns the one it replaces; null installs a fresh context.
std::unique_ptr<RunContext> ReplaceCurrentRun(std::unique_ptr<RunContext> run);

/// The system path of the current run.
const char* GetSystemPath();

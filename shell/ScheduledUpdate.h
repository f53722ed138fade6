// The update settings file zvupdata.ini of the Windows directory: when the update program is
// due, and whether the network holds a later version than the one installed.
#pragma once

#include <string>

/// Runs the update program ([SETUP] UpdataProgram, with the argument "/v") and waits for it
/// when [HOST] AutoUpdata asks for an update now ('2') or, unless it is '0', when the due date
/// [UPDATA] UpdataTime lies before today. True when the program was run; false when the file
/// or the program is missing, nothing is due, or the program could not be started.
bool CheckScheduledUpdate();

/// Whether the installed version ([VERSION] NowVersion) is older than the network's
/// (NetVersion), when the file asks for the comparison (AutoUpdata not '0', Connect '1');
/// `program` receives [SETUP] UpdataProgram whenever the comparison is made.
bool ReadUpdateVersions(std::string& program);

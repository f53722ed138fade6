// The file a view without a path backs its edits up to: one that no file had when it was
// chosen, so a backup a crashed earlier run left under the same title is never written over.
#pragma once

#include <string>

/// The title's file in the first of the directories, with the extension; when that is no
/// valid name or a file has it, a unique name there. Empty when no free name was found.
/// Errors met on the way are cleared.
std::string NewTimedBackupPath(const char* directories, const char* extension,
                               const std::string& title);

// The flag file "trans.ini" beside the output of a running text conversion: a caller waits
// while it exists.
#pragma once

/// Deletes the output file and creates the flag file in its directory (an existing one is
/// replaced); nothing for an empty path. False, with the reason pending, when the output
/// file could not be deleted or the flag file could not be written.
bool CreateTransFlagFile(const char* outputPath);

/// Deletes the flag file in the output file's directory; nothing for an empty path.
void RemoveTransFlagFile(const char* outputPath);

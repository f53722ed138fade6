// Whole streams to and from disk files.
#pragma once

#include "base/BaseFileIO.h"

/// Writes the whole stream to the file at `path`. The bytes go to a new temporary file
/// beside the target, which replaces the target only after a sound write and close: on
/// failure the old file is untouched and the temporary file removed. A read-only target
/// is not replaced (ERR_CREATE_FILE).
bool SaveStreamToFile(BaseFileIO& stream, const char* path);

/// Replaces the stream's content with the bytes of the file at `path`.
bool LoadStreamFromFile(BaseFileIO& stream, const char* path);

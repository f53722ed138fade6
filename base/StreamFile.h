// Whole streams to and from disk files.
#pragma once

#include "base/BaseFileIO.h"

/// Writes the whole stream to the file at `path` through ReplaceFileContents: on failure
/// the old file is untouched and no temporary file is left; a read-only target is not
/// replaced (ERR_CREATE_FILE), a failed write posts ERR_WRITE, both with the path.
[[nodiscard]] bool SaveStreamToFile(BaseFileIO& stream, const char* path);

/// Replaces the stream's content with the bytes of the file at `path`.
[[nodiscard]] bool LoadStreamFromFile(BaseFileIO& stream, const char* path);

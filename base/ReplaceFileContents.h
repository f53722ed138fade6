// The one way the system replaces a whole file: the new content is written beside the old
// file and takes its place only when complete, so a failed or cancelled save leaves the old
// file as it was.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/BaseFileIO.h"

/// Writes a file's new content to `stream` (a buffered File at the start of an empty file,
/// open for reading and writing); false when it could not write all of it.
using FileContentWriter = std::function<bool(BaseFileIO& stream)>;

/// Replaces the file at `path` with what `write` writes. The content goes to a private
/// temporary file beside the target, which replaces the target only after a sound write;
/// the file keeps its mode and group (a new one gets the usual mode for new files), and a
/// symbolic link stays one, the file it points to being replaced (in a sticky directory
/// that others may write, only a link of the saving user or of the directory's owner).
/// On failure the old file is untouched, no temporary file is left, and one error is posted
/// with the path: ERR_CREATE_FILE when the target is read-only, is a link that may not be
/// followed, or nothing can be created beside it, ERR_WRITE when the writer or any later
/// step (writing, a full disk, the disk flush, the rename) fails.
[[nodiscard]] bool ReplaceFileContents(const char* path, const FileContentWriter& write);

/// The same, with the whole new content at hand.
[[nodiscard]] bool ReplaceFileContents(const char* path, std::string_view content);

/// The whole file as it is on disk, the counterpart of the replacement; false when it cannot
/// be opened or read completely (the error stays pending).
[[nodiscard]] bool ReadFileContents(const char* path, std::string& text);

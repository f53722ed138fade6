// The targets of 轉檔 in the file manager: the text of the type list, the extension of the
// converted file and the file type the export dispatch writes.
#pragma once

#include <span>
#include <string>

struct FileTransTarget {
  const char* text;
  const char* extension;
  int fileType;
};

/// The nine targets in the order of the type list (index = position).
std::span<const FileTransTarget> FileTransTargets();

/// The converted file's name: the source's file name without its extension, then the
/// target's extension.
std::string TransOutputName(const char* sourcePath, const FileTransTarget& target);

/// A name the user typed: kept when it has an extension, else the target's is added.
std::string TransTypedName(const std::string& typed, const FileTransTarget& target);

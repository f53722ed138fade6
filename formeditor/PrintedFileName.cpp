/*
 * Picks the printed name from two flags: an untitled form gives the empty path or its bare title,
 * and so does a path without a directory the title.
 */
#include "formeditor/PrintedFileName.h"

#include "base/PathName.h"
#include "editor/DocumentCaption.h"

std::string PrintedFileName(const std::string& filePath, const std::string& displayName,
                            PrintedFileNameChoice choice) {
  if (choice.externName)
    return choice.withPath || filePath.empty() ? filePath : PathFileName(filePath);
  if (!choice.withPath || filePath.empty()) return displayName;
  const std::string_view directory = DocumentDirectory(filePath);
  return directory.empty() ? displayName : JoinedPath(directory, displayName);
}
